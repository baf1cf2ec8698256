"""What the build's generators share."""


def write_if_changed(path, text):
    """Writes text to path unless the file holds it already, so that what
    depends on it is not made again for nothing."""
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
