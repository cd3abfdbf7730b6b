"""The two outside programs that the builder runs."""

import subprocess
import tempfile
import wave
from array import array
from pathlib import Path


def rasterise(svg):
    """The PNG file of an SVG document."""
    return subprocess.run(["rsvg-convert"], input=svg.encode(), stdout=subprocess.PIPE,
                          check=True).stdout


def encode_mp3(samples, rate, bitrate):
    pcm = array("h", [round(32767 * max(-1.0, min(1.0, sample))) for sample in samples])
    # Only into a file can lame write the header that tells a decoder to drop the padding, without
    # which a tune would not loop cleanly.
    with tempfile.TemporaryDirectory() as folder:
        wav, mp3 = Path(folder, "sound.wav"), Path(folder, "sound.mp3")
        with wave.open(str(wav), "wb") as writer:
            writer.setparams((1, pcm.itemsize, rate, len(pcm), "NONE", ""))
            writer.writeframes(pcm.tobytes())
        subprocess.run(["lame", "--quiet", "-b", str(bitrate), wav, mp3], check=True)
        return mp3.read_bytes()
