"""Bakes model recipes into binary glTF; docs/models.md describes them."""

from . import gltf, recipe


def bake(job):
    for name, model in recipe.build(job):
        job.write(name + ".glb", gltf.encode(model))
