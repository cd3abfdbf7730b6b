"""Pixels in memory: RGBA with straight alpha, worked on a whole row at a time."""

import ctypes
import struct
import zlib

PIXEL = 4


class _PngImage(ctypes.Structure):
    """The control block of libpng's simplified interface."""

    VERSION = 1
    RGBA = 3
    _fields_ = [("opaque", ctypes.c_void_p),
                *((name, ctypes.c_uint32) for name in
                  ("version", "width", "height", "format", "flags", "colors", "status")),
                ("message", ctypes.c_char * 64)]


class Image:
    def __init__(self, width, rows):
        self.width, self.height, self.rows = width, len(rows), rows

    @staticmethod
    def blank(width, height):
        return Image(width, [bytearray(width * PIXEL) for _ in range(height)])

    @staticmethod
    def from_png(data):
        # Undoing PNG's row filters in Python would take most of the build's time, and libpng is
        # there wherever rsvg-convert is.
        libpng = ctypes.CDLL("libpng16.so.16")
        png = _PngImage(version=_PngImage.VERSION)
        if not libpng.png_image_begin_read_from_memory(ctypes.byref(png), data,
                                                       ctypes.c_size_t(len(data))):
            raise ValueError(png.message.decode())
        png.format = _PngImage.RGBA
        stride = png.width * PIXEL
        pixels = ctypes.create_string_buffer(stride * png.height)
        if not libpng.png_image_finish_read(ctypes.byref(png), None, pixels, 0, None):
            raise ValueError(png.message.decode())
        return Image(png.width, [pixels[y * stride:(y + 1) * stride] for y in range(png.height)])

    def to_png(self):
        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body
                    + struct.pack(">I", zlib.crc32(kind + body)))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        unfiltered = b"".join(b"\0" + row for row in self.rows)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                + chunk(b"IDAT", zlib.compress(unfiltered, 4)) + chunk(b"IEND", b""))

    def visible_box(self):
        """Left, top, right and bottom of what is not transparent, with a clear pixel around it
        where there is room, so that the edge stays smooth when the sprite is turned or scaled."""
        alphas = [row[3::PIXEL] for row in self.rows]
        used = [y for y, alpha in enumerate(alphas) if alpha.strip(b"\0")]
        if not used:
            return 0, 0, 1, 1
        left = self.width - max(len(alphas[y].lstrip(b"\0")) for y in used)
        right = max(len(alphas[y].rstrip(b"\0")) for y in used)
        return (max(left - 1, 0), max(used[0] - 1, 0),
                min(right + 1, self.width), min(used[-1] + 2, self.height))

    def cropped(self, left, top, right, bottom):
        return Image(right - left,
                     [row[left * PIXEL:right * PIXEL] for row in self.rows[top:bottom]])

    def bled(self):
        """One pixel larger all round, the edge repeated, so that filtering finds no neighbour."""
        rows = [row[:PIXEL] + row + row[-PIXEL:] for row in self.rows]
        return Image(self.width + 2, [rows[0], *rows, rows[-1]])

    def paste(self, image, x, y):
        for target, row in zip(self.rows[y:], image.rows):
            target[x * PIXEL:(x + image.width) * PIXEL] = row
