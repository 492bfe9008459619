"""Bakes content/ into the formats that the game reads. See docs/baking.md."""
