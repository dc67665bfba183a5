"""Builds the recording classes into the current folder: build_jars.py JAVAC

Each "*.classes" file beside this script declares classes, with a line for each static method:

    class com/korvand/social/SocialManagerNative androidx/appcompat/app/nat/qln/SMNat
        boolean isLogined(int)                        # records the call, and gives the test's answer
        native void nativeOnAskResult(HashMap)
        Object getContext() = Recorder.context()      # returns that, and records nothing

A class may be continued in another file. One without a second path is in both jars.
"""

import re
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

HERE = Path(__file__).parent
METHOD = re.compile(r"(native )?(\S+) (\w+)\((.*?)\)(?: = (.+))?")


def read_classes():
    """{first path: (paths, lines)}"""
    classes = {}
    for file in sorted(HERE.glob("*.classes")):
        for line in file.read_text().splitlines():
            line = line.partition("#")[0].strip()
            if line.startswith("class "):
                paths = line.split()[1:]
                methods = classes.setdefault(paths[0], (paths, []))[1]
            elif line and line not in methods:
                methods.append(line)
    return classes


def java_method(owner, line):
    declaration = METHOD.fullmatch(line)
    if not declaration:
        sys.exit(f"{owner}: not a method: {line}")
    native, result, name, parameters, value = declaration.groups()
    types = [kind.strip() for kind in parameters.split(",") if kind.strip()]
    names = [f"a{index}" for index in range(len(types))]
    head = f"{result} {name}({', '.join(map(' '.join, zip(types, names)))})"
    if native:
        return f"public static native {head};"
    call = f'Recorder.call("{owner}.{name}", new Object[] {{{", ".join(names)}}})'
    if result == "void":
        return f"public static {head} {{ {call}; }}"
    return f"public static {head} {{ return {value or f'{call}.as{result[0].upper()}{result[1:]}()'}; }}"


def java_class(path, owner, lines):
    package, _, name = path.replace("/", ".").rpartition(".")
    methods = "\n".join(java_method(owner, line) for line in lines)
    imports = "import java.util.HashMap; import support.Recorder;"
    return f"package {package}; {imports}\npublic final class {name} {{\n{methods}\n}}\n"


def write_jar(name, folder, files):
    with zipfile.ZipFile(name, "w") as jar:
        for file in files:
            jar.write(file, file.relative_to(folder))


def main(javac):
    classes = read_classes()
    with tempfile.TemporaryDirectory() as temporary:
        folder = Path(temporary)
        for first, (paths, lines) in classes.items():
            for path in paths:
                source = folder / f"{path}.java"
                source.parent.mkdir(parents=True, exist_ok=True)
                source.write_text(java_class(path, first.rpartition("/")[2], lines))
        subprocess.run([javac, "-d", folder, *HERE.glob("*.java"), *folder.rglob("*.java")], check=True)
        write_jar("support.jar", folder, folder.glob("support/*.class"))
        for name, index in (("first-path.jar", 0), ("second-path.jar", -1)):
            write_jar(name, folder, [folder / f"{paths[index]}.class" for paths, _ in classes.values()])


if __name__ == "__main__":
    main(sys.argv[1])
