"""Turns the declarations under resources/ into the files of the resource package."""
