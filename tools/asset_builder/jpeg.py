"""A small baseline JPEG encoder: full-resolution colour, one quantiser step, fixed-length codes."""

import math
import struct
from functools import lru_cache
from operator import mul

from .image import PIXEL

STEP = 6
COSINES = [[math.cos((2 * x + 1) * u * math.pi / 16) * math.sqrt((2 if u else 1) / 8)
            for x in range(8)] for u in range(8)]
ZIGZAG = sorted(((u, v) for u in range(8) for v in range(8)),
                key=lambda at: (sum(at), at[1] if sum(at) % 2 else at[0]))
# Weights of red, green and blue, and the shift that centres the result on zero.
CHANNELS = ((0.299, 0.587, 0.114, -128), (-0.1687, -0.3313, 0.5, 0), (0.5, -0.4187, -0.0813, 0))

END_OF_BLOCK, SIXTEEN_ZEROS = 0x00, 0xF0
DC_SYMBOLS = list(range(12))
AC_SYMBOLS = [END_OF_BLOCK, SIXTEEN_ZEROS] + [zeros << 4 | size for zeros in range(16)
                                              for size in range(1, 11)]
DC_CODES = {symbol: f"{index:04b}" for index, symbol in enumerate(DC_SYMBOLS)}
AC_CODES = {symbol: f"{index:08b}" for index, symbol in enumerate(AC_SYMBOLS)}


def _coded(codes, zeros, value):
    size = abs(value).bit_length()
    bits = f"{value if value > 0 else value + (1 << size) - 1:0{size}b}" if size else ""
    return codes[zeros << 4 | size] + bits


def _transform(samples):
    rows = [[sum(map(mul, samples[y:y + 8], wave)) for y in range(0, 64, 8)] for wave in COSINES]
    return [round(sum(map(mul, rows[u], COSINES[v])) / STEP) for u, v in ZIGZAG]


def _ac_bits(coefficients):
    bits, zeros = "", 0
    for value in coefficients:
        if value:
            bits += AC_CODES[SIXTEEN_ZEROS] * (zeros // 16) + _coded(AC_CODES, zeros % 16, value)
        zeros = 0 if value else zeros + 1
    return bits + (AC_CODES[END_OF_BLOCK] if zeros else "")


@lru_cache(maxsize=None)
def _block(pixels):
    """Each channel's mean and the bits of its detail. Flat art repeats most of its blocks."""
    colors = list(zip(pixels[0::PIXEL], pixels[1::PIXEL], pixels[2::PIXEL]))
    spectra = [_transform([r * red + g * green + b * blue + shift for r, g, b in colors])
               for red, green, blue, shift in CHANNELS]
    return [(spectrum[0], _ac_bits(spectrum[1:])) for spectrum in spectra]


def _scan(image):
    rows = [row + row[-PIXEL:] * 7 for row in image.rows + image.rows[-1:] * 7]
    bits, means = [], [0, 0, 0]
    for y in range(0, image.height, 8):
        for x in range(0, image.width, 8):
            pixels = b"".join(row[x * PIXEL:(x + 8) * PIXEL] for row in rows[y:y + 8])
            for channel, (mean, detail) in enumerate(_block(pixels)):
                bits += _coded(DC_CODES, 0, mean - means[channel]), detail
                means[channel] = mean
    stream = "".join(bits)
    stream += "1" * (-len(stream) % 8)
    return int(stream, 2).to_bytes(len(stream) // 8, "big").replace(b"\xff", b"\xff\0")


def encode(image):
    def segment(marker, body):
        return struct.pack(">BBH", 0xFF, marker, len(body) + 2) + body

    def code_table(kind, symbols, length):
        counts = [len(symbols) if bits == length else 0 for bits in range(1, 17)]
        return segment(0xC4, bytes([kind, *counts, *symbols]))

    return b"".join([
        b"\xff\xd8",
        segment(0xE0, b"JFIF\0" + struct.pack(">BBBHHBB", 1, 1, 0, 1, 1, 0, 0)),
        segment(0xDB, bytes([0] + [STEP] * 64)),
        segment(0xC0, struct.pack(">BHHB", 8, image.height, image.width, 3)
                + bytes([1, 0x11, 0, 2, 0x11, 0, 3, 0x11, 0])),
        code_table(0x00, DC_SYMBOLS, 4),
        code_table(0x10, AC_SYMBOLS, 8),
        segment(0xDA, bytes([3, 1, 0, 2, 0, 3, 0, 0, 63, 0])),
        _scan(image),
        b"\xff\xd9",
    ])
