"""Sound recipes, voice scripts and ABC tunes to Ogg Vorbis."""

from . import master
from .recipe import Recipe
from .tune import Tune


def bake(job):
    if job.name.endswith(".abc"):
        tune = Tune(job, job.name)
        job.write(f"{job.stem}.ogg", master.encode(master.level(tune.render(), tune.loudness)))
        return
    for name, samples in Recipe(job).render_clips():
        job.write(f"{job.stem}/{name}.ogg", master.encode(samples))
