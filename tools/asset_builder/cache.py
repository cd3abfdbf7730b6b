"""A content-addressed store that several builds may use at once."""

import hashlib
import json
import os


def digest(value):
    """Names bytes, or any value with a stable `repr`, by its content."""
    data = value if isinstance(value, bytes) else repr(value).encode()
    return hashlib.blake2b(data, digest_size=16).hexdigest()


def write_atomically(path, data):
    """A reader sees the old file or the new one, never a part of either."""
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(f".{path.name}.{os.getpid()}")
    partial.write_bytes(data)
    partial.replace(path)


class Cache:
    def __init__(self, folder):
        self._folder = folder

    def path(self, key):
        return self._folder / key[:2] / key[2:]

    def store(self, data):
        """Keeps the bytes and returns the key that they are kept under."""
        key = digest(data)
        if not self.path(key).exists():
            write_atomically(self.path(key), data)
        return key

    def remember(self, inputs, make):
        """The bytes that `make()` returns, made only once for the same inputs."""
        path = self.path(digest(inputs))
        if not path.exists():
            write_atomically(path, make())
        return path.read_bytes()

    def remember_json(self, inputs, make):
        return json.loads(self.remember(inputs, lambda: json.dumps(make()).encode()))
