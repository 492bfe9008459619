"""Files that the game reads as they are."""


def bake(job):
    job.write(job.name, job.read())
