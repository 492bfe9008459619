"""Bakes content/ into the formats that the game reads."""
