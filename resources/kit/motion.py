"""Tracks for animations. Two that move different properties combine with `|`."""


def pop_in(delay=0, scale=1, time=0.3):
    return {"scale": [[0, 0], [delay, 0], [delay + time, scale, "backOut"]]}


def fade_in(delay=0, time=0.2):
    return {"opacity": [[0, 0], [delay, 0], [delay + time, 255]]}


def fade_out(delay=0, time=0.2):
    return {"opacity": [[0, 255], [delay, 255], [delay + time, 0]]}


def swing(key, rest, peak, period, times=1):
    """There and back, `times` in each `period`."""
    return {key: [[round(period * i / (2 * times), 3), peak if i % 2 else rest, "inOut"] for i in range(2 * times + 1)]}


def pulse(period=1.2, scale=1.06, times=1):
    return swing("scale", 1, scale, period, times)


def bob(period=2, height=8, times=1):
    return swing("offset", [0, 0], [0, height], period, times)


def spin(period=8, degrees=360):
    return {"rotation": [[0, 0], [period, degrees]]}
