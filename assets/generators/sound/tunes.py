"""The scores of the menu music and the five level tunes, by file name."""

from .instruments import BASS, BELL, BRASS, FLUTE, MARIMBA, PAD, PIANO, PLUCK, REED
from .sequencer import Accompaniment, Section, Tune, render

# An easy stroll.
MENU = Tune(
    tempo=108,
    swing=0.25,
    sections=(
        Section(MARIMBA, "F Dm Bb C F Dm Gm C", """
            A4 C5 F5 - E5 F5 A5 - | F5 - D5 - . A4 D5 E5 | F5 - D5 Bb4 - D5 F5 G5 |
            E5 - C5 - G4 - . . | A4 C5 F5 - E5 F5 A5 - | A5 G5 F5 D5 - . D5 F5 |
            G5 - Bb5 - A5 G5 D5 F5 | E5 - G5 - C5 - . ."""),
        Section(FLUTE, "Bb C Am Dm Gm C F C", """
            D5 - - F5 Bb5 - A5 - | G5 - - E5 C5 - D5 - | E5 - - C5 A5 - G5 - |
            F5 - E5 F5 D5 - . . | Bb4 - D5 - G5 - F5 - | E5 - G5 - Bb5 - A5 G5 |
            A5 - F5 - - - . . | . . G4 A4 C5 - G4 -"""),
    ),
    accompaniments=(Accompaniment(BASS, "E2", 0.42, "1 - - . 5 - . 5"),
                    Accompaniment(PIANO, "F3", 0.13, ". . 135 . . 135 . .")),
    drums={"kick": "o.......o.......", "bongo": "....o.......o...", "shaker": "o.o.x.o.o.o.x.o."},
)

# A bright march up the mountain.
ROCK = Tune(
    tempo=136,
    sections=(
        Section(FLUTE, "G C G D G C D G", """
            D5 - G5 - G5 A5 B5 - | C6 - G5 - E5 - G5 - | B5 - G5 D5 - G5 A5 B5 |
            A5 - F#5 - D5 - . . | D5 - G5 - G5 A5 B5 - | C6 B5 C6 G5 - E5 G5 - |
            F#5 - A5 - D5 E5 F#5 A5 | G5 - - - . . . ."""),
        Section(BRASS, "Em C G D Em C Am D", """
            B4 - - E5 - F#5 G5 - | E5 - - C5 - D5 E5 - | D5 - B4 - G4 - B4 D5 |
            F#5 - E5 - D5 - . . | B4 - - E5 - F#5 G5 - | G5 - E5 - C5 - E5 G5 |
            A5 - - E5 C5 - E5 - | D5 - F#5 - A5 - . ."""),
    ),
    accompaniments=(Accompaniment(BASS, "E2", 0.45, "1 - 5 . 1 - 5 ."),
                    Accompaniment(PLUCK, "G3", 0.13, ". 135 . 135 . 135 . 135")),
    drums={"kick": "x.......x.......", "snare": "....x.......x..o", "shaker": "o.x.o.x.o.x.o.x."},
)

# Evening funk on the rooftops.
BUILDING = Tune(
    tempo=122,
    swing=0.12,
    sections=(
        Section(REED, "Am D Am D F G Am Em", """
            A4 . C5 E5 . D5 C5 . | D5 - . F#5 . E5 D5 . | A4 . C5 E5 . G5 E5 . |
            F#5 - D5 - . . A4 B4 | C5 . F5 . A5 - G5 F5 | G5 . D5 . B4 - D5 . |
            E5 - C5 A4 . C5 D5 E5 | B4 - - . G4 . B4 ."""),
        Section(PIANO, "Dm G C F Dm Em F E", """
            . F5 A5 . F5 . D5 - | . G5 B5 . G5 . D5 - | E5 G5 . C6 . B5 G5 - |
            A5 - - F5 - . . . | . F5 A5 . F5 . D5 - | . E5 G5 . B5 . G5 - |
            A5 . A5 G5 F5 . C5 - | B4 - E5 - G#5 - . ."""),
    ),
    accompaniments=(Accompaniment(BASS, "D2", 0.5, "1 . 8 1 . 1 5 8"),
                    Accompaniment(PIANO, "G3", 0.13, "135 . . 135 . . 135 .")),
    drums={"kick": "x.....o.x.o.....", "snare": "....x.......x...", "shaker": "ooxoooxoooxoooxo"},
)

# Marimbas and hand drums.
JUNGLE = Tune(
    tempo=126,
    sections=(
        Section(MARIMBA, "D G D A D G A D", """
            F#5 . A5 F#5 . D5 E5 F#5 | G5 . B5 G5 . D5 B4 . | A4 D5 . F#5 . A5 B5 A5 |
            E5 . E5 C#5 . A4 . . | F#5 . A5 F#5 . D5 E5 F#5 | B5 . D6 B5 . G5 A5 B5 |
            A5 . E5 A5 . E5 F#5 E5 | D5 . A4 D5 . . . ."""),
        Section(FLUTE, "Bm G D A Bm G Em A", """
            B5 - - F#5 - - A5 B5 | D6 - - B5 - - G5 - | A5 - - F#5 - - D5 F#5 |
            E5 - - - - . . . | B4 - - D5 - - F#5 A5 | B5 - - G5 - - D5 - |
            E5 - - G5 - - B5 - | A5 - - E5 - . . ."""),
    ),
    accompaniments=(Accompaniment(BASS, "E2", 0.45, "1 - . 5 - . 8 ."),
                    Accompaniment(MARIMBA, "G3", 0.2, "1 5 8 3 5 8 3 5")),
    drums={"tom": "x.....x.....o...", "bongo": "..xo...x..x..oxo", "shaker": "xoooxoooxoooxooo"},
)

# A gallop with the heat at one's heels.
LAVA = Tune(
    tempo=152,
    sections=(
        Section(BRASS, "Dm Dm Bb C Dm Dm Gm A", """
            D4 - - A4 - - D5 - | E5 F5 E5 D5 A4 - - . | Bb4 - - D5 - - F5 - |
            E5 - C5 - G4 - C5 - | D4 - - A4 - - D5 - | E5 F5 G5 F5 A5 - - . |
            G5 - D5 - Bb4 - D5 - | C#5 - E5 - A4 - - ."""),
        Section(REED, "Gm Dm Bb F Gm Dm Bb A", """
            G5 . G5 A5 Bb5 - G5 - | F5 . F5 G5 A5 - F5 - | D5 . D5 E5 F5 - D5 - |
            C5 - F5 - A5 - - . | Bb5 A5 G5 D5 G5 A5 Bb5 - | A5 G5 F5 D5 F5 G5 A5 - |
            F5 - D5 - Bb4 - D5 - | E5 - C#5 - A4 - . ."""),
    ),
    accompaniments=(Accompaniment(BASS, "D2", 0.45, "1 1 8 1 1 8 1 5"),
                    Accompaniment(PLUCK, "F3", 0.17, "158 - . 158 - . 158 .")),
    drums={"kick": "x...x...x...x...", "snare": "....x.......x...", "tom": "......o.......oo",
           "shaker": "..x...x...x...x."},
)

# Crystal bells and dripping water.
CAVE = Tune(
    tempo=112,
    echo=0.38,
    sections=(
        Section(BELL, "Em C Em Bm Am Em C B", """
            E5 - G5 - B5 - - - | C6 - G5 - E5 - - - | B4 - E5 - G5 - F#5 E5 |
            F#5 - - - D5 - - - | C5 - E5 - A5 - - - | G5 - E5 - B4 - - - |
            C5 - E5 G5 - - E5 - | F#5 - - - D#5 - - -"""),
        Section(FLUTE, "C D G Em Am Em C B", """
            G4 - - - C5 - E5 - | F#5 - - - D5 - A4 - | B4 - D5 - G5 - - - |
            E5 - - - - - . . | E5 - - - C5 - A4 - | B4 - - - E5 - G5 - |
            G5 - - - E5 - C5 - | B4 - - - - - . ."""),
    ),
    accompaniments=(Accompaniment(BASS, "E2", 0.42, "1 - - 1 - - 5 -"),
                    Accompaniment(PAD, "E3", 0.1, "135 - - - - - - -"),
                    Accompaniment(PLUCK, "A3", 0.12, "1 5 8 5 3 5 8 5")),
    drums={"kick": "x.....o.........", "drip": "....x......o..x.", "shaker": "..o...o...o...o."},
)

TUNES = {
    "mainmenu": MENU,
    "bgr_lvl_rock": ROCK,
    "bgr_lvl_building": BUILDING,
    "bgr_lvl_jungle": JUNGLE,
    "bgr_lvl_lava": LAVA,
    "bgr_lvl_cave": CAVE,
}


def build(out):
    for name, tune in TUNES.items():
        out.sound(f"sounds/{name}.mp3", render, tune)
