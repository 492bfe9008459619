"""Scenes, templates, animations and tables: YAML to JSON."""

import json

from .yaml_reader import read_yaml


def bake(job):
    job.write(f"{job.stem}.json",
              json.dumps(read_yaml(job), ensure_ascii=False, separators=(",", ":")))
