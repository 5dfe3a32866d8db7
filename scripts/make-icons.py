#!/usr/bin/env python3
"""Draws the eight 16x16 menu icons as 24-bit BMP files into app/icons/. Pure white is the
transparent colour, so the drawings use off-white for paper."""
import math
import os
import struct

N = 16
WHITE = (255, 255, 255)


class Canvas:
    def __init__(self):
        self.px = [[WHITE] * N for _ in range(N)]

    def set(self, x, y, c):
        if 0 <= x < N and 0 <= y < N:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.set(x, y0, c)
            self.set(x, y1, c)
        for y in range(y0, y1 + 1):
            self.set(x0, y, c)
            self.set(x1, y, c)

    def line(self, x0, y0, x1, y1, c, w=1):
        steps = max(abs(x1 - x0), abs(y1 - y0)) * 2 + 1
        for i in range(steps + 1):
            t = i / steps
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            for dx in range(w):
                for dy in range(w):
                    self.set(round(x) + dx, round(y) + dy, c)

    def disc(self, cx, cy, r, c):
        for y in range(N):
            for x in range(N):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.set(x, y, c)

    def ring(self, cx, cy, r0, r1, c, skip=None):
        for y in range(N):
            for x in range(N):
                d = math.hypot(x - cx, y - cy)
                if r0 <= d <= r1:
                    a = math.degrees(math.atan2(cx - x, cy - y)) % 360  # 0 = straight up
                    if skip and (a < skip or a > 360 - skip):
                        continue
                    self.set(x, y, c)

    def save(self, path):
        row = N * 3
        pad = (4 - row % 4) % 4
        data = b"".join(
            b"".join(struct.pack("BBB", b, g, r) for (r, g, b) in self.px[y]) + b"\0" * pad
            for y in reversed(range(N)))
        header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, N, N, 1, 24, 0, len(data), 2835, 2835, 0, 0)
        with open(path, "wb") as f:
            f.write(header + info + data)


def dateien():
    c = Canvas()
    dark, body = (150, 110, 20), (240, 190, 60)
    c.rect(1, 3, 6, 4, dark)
    c.rect(1, 5, 14, 13, body)
    c.frame(1, 5, 14, 13, dark)
    c.line(2, 6, 13, 6, (250, 220, 120))
    return c


def notiz():
    c = Canvas()
    paper, edge, ink = (255, 245, 160), (160, 140, 40), (90, 90, 160)
    c.rect(3, 1, 12, 14, paper)
    c.frame(3, 1, 12, 14, edge)
    for y in (4, 6, 8, 10, 12):
        c.line(5, y, 10, y, ink)
    c.line(13, 2, 8, 12, (200, 60, 40), 1)
    return c


def paket():
    c = Canvas()
    box, edge, tape = (190, 140, 80), (110, 70, 30), (230, 210, 150)
    c.rect(2, 4, 13, 14, box)
    c.frame(2, 4, 13, 14, edge)
    c.rect(1, 2, 14, 4, (170, 120, 60))
    c.frame(1, 2, 14, 4, edge)
    c.rect(7, 2, 8, 14, tape)
    return c


def reboot():
    c = Canvas()
    g = (30, 150, 50)
    c.ring(7.5, 8, 4.2, 6.2, g, skip=40)
    # arrow head at the gap's right side, pointing up-left into the gap
    for i, (x, y) in enumerate([(10, 1), (11, 1), (12, 1), (10, 2), (11, 2), (10, 3), (12, 2), (12, 3), (12, 4)]):
        c.set(x, y, g)
    return c


def quit_():
    c = Canvas()
    c.disc(7.5, 7.5, 7, (200, 40, 40))
    x = (250, 250, 250)
    c.line(4, 4, 11, 11, x, 2)
    c.line(11, 4, 4, 11, x, 2)
    return c


def shutdown():
    c = Canvas()
    r = (170, 30, 30)
    c.ring(7.5, 8.5, 4.5, 6.5, r, skip=35)
    c.rect(7, 0, 8, 8, r)
    return c


def termine():
    c = Canvas()
    page, edge, red, ink = (250, 250, 245), (90, 90, 90), (210, 50, 50), (70, 70, 70)
    c.rect(1, 2, 14, 14, page)
    c.frame(1, 2, 14, 14, edge)
    c.rect(1, 2, 14, 5, red)
    c.set(4, 1, edge), c.set(11, 1, edge)
    for y in (7, 9, 11, 13):
        for x in (3, 5, 7, 9, 11):
            c.set(x, y, ink)
    c.rect(9, 11, 10, 12, red)
    return c


def kontakte():
    c = Canvas()
    blue, dark = (60, 110, 200), (30, 60, 130)
    c.disc(7.5, 4.5, 3.2, blue)
    for y in range(9, 15):
        half = min(6, 3 + (y - 9))
        c.line(int(7.5 - half), y, int(7.5 + half), y, blue)
    c.line(2, 14, 13, 14, dark)
    return c


ICONS = {"Dateien.bmp": dateien, "Notiz.bmp": notiz, "paket.bmp": paket, "Reboot.bmp": reboot,
         "Quit.bmp": quit_, "Shutdown.bmp": shutdown, "Termine.bmp": termine, "Kontakte.bmp": kontakte}

if __name__ == "__main__":
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app", "icons")
    os.makedirs(out, exist_ok=True)
    for name, draw in ICONS.items():
        draw().save(os.path.join(out, name))
