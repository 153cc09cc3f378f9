#!/usr/bin/python3
"""Writes the MIDI, karaoke and compressed MusicXML fixtures of the tune
tests beside the hand-typed scores in tests/music/tunes:

    /usr/bin/python3 tools/gen_test_tunes.py tests/music/tunes   (Debian's Python, with mido)

  twinkle.mid   format 1: a tempo and signature track, then the melody
                with its syllables as lyric events (0x05), "Twin-" "kle ",
                each line's last one ending in a carriage return
  twinkle.kar   a karaoke file: "@" header lines and the words as text
                events (0x01) in a track of their own, "/" before each
                line and "\\" before the second verse; the melody on
                channel 1 of one track, a busier accompaniment on channel 2
                and drums on channel 10 in another
  row.mid       format 0, no words, in 6/8: one track, two channels
  twinkle.mxl   twinkle.musicxml (typed by hand) zipped with its
                META-INF/container.xml

The melodies are public domain (see the README beside the fixtures). Needs
python3-mido (Debian). The same run gives byte-identical files.
"""
import io
import os
import sys
import zipfile

import mido

TICKS = 480
NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

TWINKLE_LINES = ["C4 C4 G4 G4 A4 A4 G4", "F4 F4 E4 E4 D4 D4 C4", "G4 G4 F4 F4 E4 E4 D4",
                 "G4 G4 F4 F4 E4 E4 D4", "C4 C4 G4 G4 A4 A4 G4", "F4 F4 E4 E4 D4 D4 C4"]
TWINKLE_WORDS = [
    "Twin-kle twin-kle lit-tle star", "How I won-der what you are", "Up a-bove the world so high",
    "Like a dia-mond in the sky", "Twin-kle twin-kle lit-tle star", "How I won-der what you are"]


def key(name):
    return (int(name[-1]) + 1) * 12 + NAMES[name[0]]


def twinkle_notes():
    """(pitch, beats, syllable text with its marks, line start) for each note."""
    notes = []
    for line, words in zip(TWINKLE_LINES, TWINKLE_WORDS):
        syllables = []
        for word in words.split():
            parts = word.split("-")
            syllables += [p + ("-" if i < len(parts) - 1 else " ") for i, p in enumerate(parts)]
        for i, pitch in enumerate(line.split()):
            notes.append((key(pitch), 2 if i == 6 else 1, syllables[i], i == 0))
    return notes


def conductor(beats_top, beats_bottom, tempo_bpm, name):
    track = mido.MidiTrack()
    track.append(mido.MetaMessage("track_name", name=name, time=0))
    track.append(mido.MetaMessage("time_signature", numerator=beats_top, denominator=beats_bottom, time=0))
    track.append(mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(tempo_bpm), time=0))
    return track


def melody_track(notes, channel, lyric):
    """lyric: None, 'lyrics' (0x05 on the notes)."""
    track = mido.MidiTrack()
    for index, (pitch, beats, text, _) in enumerate(notes):
        if lyric == "lyrics":
            line_end = index + 1 == len(notes) or notes[index + 1][3]
            track.append(mido.MetaMessage("lyrics", text=text.rstrip() + "\r" if line_end else text, time=0))
        track.append(mido.Message("note_on", channel=channel, note=pitch, velocity=90, time=0))
        track.append(mido.Message("note_off", channel=channel, note=pitch, velocity=0, time=beats * TICKS))
    return track


def save(midi, path):
    with open(path, "wb") as out:
        midi.save(file=out)


def twinkle_mid(folder):
    midi = mido.MidiFile(type=1, ticks_per_beat=TICKS)
    midi.tracks.append(conductor(4, 4, 100, "Twinkle, Twinkle, Little Star"))
    midi.tracks.append(melody_track(twinkle_notes(), 0, "lyrics"))
    save(midi, os.path.join(folder, "twinkle.mid"))


def twinkle_kar(folder):
    notes = twinkle_notes()
    midi = mido.MidiFile(type=1, ticks_per_beat=TICKS)
    head = conductor(4, 4, 100, "Twinkle")
    for text in ["@KMIDI KARAOKE FILE", "@V0100", "@LENGL", "@TTwinkle, Twinkle, Little Star"]:
        head.append(mido.MetaMessage("text", text=text, time=0))
    midi.tracks.append(head)
    words = mido.MidiTrack()
    words.append(mido.MetaMessage("track_name", name="Words", time=0))
    gap = 0
    for index, (_, beats, text, line_start) in enumerate(notes):
        text = text.rstrip("-")  # karaoke syllables join unless a blank ends the word
        mark = "\\" if index == 28 else "/" if line_start else ""
        words.append(mido.MetaMessage("text", text=mark + text, time=gap))
        gap = beats * TICKS
    midi.tracks.append(words)
    band = mido.MidiTrack()
    band.append(mido.MetaMessage("track_name", name="Melody and band", time=0))
    # Melody on channel 1, and on channel 2 a chord and a bass note on each
    # beat (more notes than the melody), drums on channel 10 on each half beat.
    events = []
    at = 0
    for pitch, beats, _, _ in notes:
        events.append((at, 1, "note_on", 0, pitch))
        events.append((at + beats * TICKS, 0, "note_off", 0, pitch))
        at += beats * TICKS
    for beat in range(at // TICKS):
        for pitch in (48, 52, 55):
            events.append((beat * TICKS, 1, "note_on", 1, pitch))
            events.append(((beat + 1) * TICKS, 0, "note_off", 1, pitch))
        for half in range(2):
            t = beat * TICKS + half * TICKS // 2
            events.append((t, 1, "note_on", 9, 42))
            events.append((t + TICKS // 4, 0, "note_off", 9, 42))
    events.sort()
    last = 0
    for time, _, kind, channel, pitch in events:
        band.append(mido.Message(kind, channel=channel, note=pitch, velocity=80 if kind == "note_on" else 0,
                                 time=time - last))
        last = time
    midi.tracks.append(band)
    save(midi, os.path.join(folder, "twinkle.kar"))


def row_mid(folder):
    # Row, Row, Row Your Boat in 6/8, eighth-note units; no words.
    tune = [("C4", 3), ("C4", 3), ("C4", 2), ("D4", 1), ("E4", 3), ("E4", 2), ("D4", 1), ("E4", 2), ("F4", 1),
            ("G4", 6), ("C5", 1), ("C5", 1), ("C5", 1), ("G4", 1), ("G4", 1), ("G4", 1), ("E4", 1), ("E4", 1),
            ("E4", 1), ("C4", 1), ("C4", 1), ("C4", 1), ("G4", 2), ("F4", 1), ("E4", 2), ("D4", 1), ("C4", 6)]
    midi = mido.MidiFile(type=0, ticks_per_beat=TICKS)
    track = conductor(6, 8, 100, "Row, Row, Row Your Boat")
    for name, eighths in tune:
        track.append(mido.Message("note_on", channel=0, note=key(name), velocity=90, time=0))
        track.append(mido.Message("note_on", channel=3, note=key(name) - 12, velocity=60, time=0))
        track.append(mido.Message("note_off", channel=0, note=key(name), velocity=0, time=eighths * TICKS // 2))
        track.append(mido.Message("note_off", channel=3, note=key(name) - 12, velocity=0, time=0))
    midi.tracks.append(track)
    save(midi, os.path.join(folder, "row.mid"))


def twinkle_mxl(folder):
    container = ('<?xml version="1.0" encoding="UTF-8"?>\n'
                 '<container><rootfiles><rootfile full-path="score/twinkle.musicxml"'
                 ' media-type="application/vnd.recordare.musicxml+xml"/></rootfiles></container>\n')
    with open(os.path.join(folder, "twinkle.musicxml"), "rb") as score:
        xml = score.read()
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name, data, method in [("mimetype", b"application/vnd.recordare.musicxml", zipfile.ZIP_STORED),
                                   ("META-INF/container.xml", container.encode(), zipfile.ZIP_DEFLATED),
                                   ("score/twinkle.musicxml", xml, zipfile.ZIP_DEFLATED)]:
            info = zipfile.ZipInfo(name, date_time=(2000, 1, 1, 0, 0, 0))
            info.compress_type = method
            info.external_attr = 0o644 << 16
            archive.writestr(info, data)
    with open(os.path.join(folder, "twinkle.mxl"), "wb") as out:
        out.write(buffer.getvalue())


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    twinkle_mid(folder)
    twinkle_kar(folder)
    row_mid(folder)
    twinkle_mxl(folder)


if __name__ == "__main__":
    main()
