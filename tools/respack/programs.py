"""Running the programs that do the rendering."""

import subprocess

from .catalog import ResourceError


def run(*command, stdin=b""):
    """What the command prints when it is fed `stdin`."""
    words = [str(word) for word in command]
    try:
        result = subprocess.run(words, input=stdin, capture_output=True, check=False)
    except FileNotFoundError:
        raise ResourceError(f"{words[0]} is not installed") from None
    if result.returncode != 0:
        raise ResourceError(f"{words[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
