#!/usr/bin/env python3
"""Room response table of the harmonic cooling-load kernels.

Each of the five room surfaces S1..S5 absorbs radiant heat q and gives part of it to the room
air at once, storing the rest in its construction:

    q = h (T_s - T_air) + Y(w) T_s          (room air held at its design temperature)

so the share reaching the air is H(w) = h / (h + Y(w)), with h the convective coefficient of
the surface and Y(w) the admittance of its construction, whose back is adiabatic (the other
side belongs to the next room, or lies at the mid-plane of a symmetric element). Y follows
from the layer recursion of the wall kernel:

    S = sqrt(2 pi c rho lambda / T)                heat storage coefficient, period T
    Y_i = (Y_(i-1) + S_i sqrt(i) tanh x_i) / (1 + Y_(i-1) tanh x_i / (S_i sqrt(i))),
    x_i = (d_i / lambda_i) S_i sqrt(i),  from the back (Y = 0) to the surface.

Harmonic n (period 24/n h): magnitude M(n) = 1/|H|, phase Phi(n) = arg(h + Y) (the lag).
Hourly weights: the gain of hour h is held over [h, h+1) and the load of hour h + j is the
response read at its start, w_j = y(j), for a unit pulse repeated every 24 h; y is summed from
its Fourier series (Lanczos-smoothed, 20000 harmonics). The weights then sum to 1 exactly.

h is the same for every surface.
The surfaces: S1 floor, S2 ceiling, S3 walls, S4 light partitions and doors, S5 furnishings.
Room class 0 is a medium-weight room; h with the thickness of its S1 (timber floor), then the
thickness of S5 (timber furnishings), are fitted to the published values, which the table keeps as they are (the other
weights of S1 are scaled so that its 24 weights sum to 1). Class 1 is a light room, class 2 a
heavy one; S4 and S5 are the same in every class.

Run: python3 tools/roomresponse/generate.py > load/RoomResponseData.cpp
     python3 tools/roomresponse/generate.py --check   (weights against harmonics)
"""

import cmath
import math
import sys

SQRT_I = cmath.exp(1j * math.pi / 4)
HARMONICS = 12
HOURS = 24
SERIES_TERMS = 20000

# Values every table must keep (room class 0).
GIVEN = {
    0: {"M": {1: 1.389272, 2: 1.560446, 12: 2.452384},
        "P": {1: 0.261133, 2: 0.313689, 12: 0.492951},
        "W": {0: 0.063375, 1: 0.538739, 2: 0.093683, 3: 0.052042}},
    4: {"M": {1: 1.000843, 2: 1.003369, 12: 1.116593},
        "P": {1: 0.043409, 2: 0.08669, 12: 0.488396},
        "W": {0: 0.011432, 1: 0.987031, 2: 0.001535, 3: 0.0015352637125472025,
              **{j: 0.0 for j in range(4, 24)}}},
}

# Materials: conductivity W/mK, density kg/m3, specific heat kJ/kgK.
CONCRETE = (1.74, 2500.0, 0.92)
SCREED = (0.93, 1800.0, 0.8374)
PLASTER = (0.76, 1600.0, 1.05)
BRICK = (0.81, 1800.0, 0.8792)
LIGHT_BLOCK = (0.40, 1000.0, 1.0)
GYPSUM = (0.25, 900.0, 1.0)
TIMBER = (0.14, 600.0, 2.5)
FABRIC = (0.06, 200.0, 1.4)


def admittance(layers, period_h):
    """Admittance (W/m2K, complex) of layers listed from the surface to the adiabatic back."""
    y = 0j
    for thickness, (lam, rho, c) in reversed(layers):
        s = math.sqrt(2 * math.pi * c * rho * lam / (3.6 * period_h))
        ss = s * SQRT_I
        t = cmath.tanh(thickness / lam * ss)
        y = (y + ss * t) / (1 + y * t / ss)
    return y


def response(h, layers, period_h):
    return h / (h + admittance(layers, period_h))


def harmonics(h, layers):
    m, p = [], []
    for n in range(1, HARMONICS + 1):
        z = h + admittance(layers, 24.0 / n)
        m.append(abs(z) / h)
        p.append(cmath.phase(z) % (2 * math.pi))
    return m, p


def weights(h, layers, terms=SERIES_TERMS):
    w0 = 2 * math.pi / HOURS
    w = [1.0 / HOURS] * HOURS
    for n in range(1, terms):
        pn = (1 - cmath.exp(-1j * n * w0)) / (HOURS * 1j * n * w0)
        sigma = math.sin(math.pi * n / terms) / (math.pi * n / terms)
        c = 2 * sigma * pn * response(h, layers, 24.0 / n)
        for j in range(HOURS):
            w[j] += (c * cmath.exp(1j * n * w0 * j)).real
    return w


def timber(thickness):
    return [(thickness, TIMBER)]


def mismatch(h, layers, given, terms):
    m, p = harmonics(h, layers)
    err = 0.0
    for n, v in given["M"].items():
        err += ((m[n - 1] - v) / v) ** 2
    for n, v in given["P"].items():
        err += ((p[n - 1] - v) / v) ** 2
    w = weights(h, layers, terms)
    for j, v in given["W"].items():
        err += ((w[j] - v) / max(v, 0.05)) ** 2
    return err


def golden_section(f, low, high):
    ratio = (math.sqrt(5) - 1) / 2
    a, b = low, high
    for _ in range(40):
        c = b - ratio * (b - a)
        d = a + ratio * (b - a)
        if f(c) < f(d):
            b = d
        else:
            a = c
    return (a + b) / 2


def nelder_mead(f, x0, step, iterations=150):
    pts = [list(x0)] + [[x0[i] + (step[i] if i == k else 0) for i in range(len(x0))]
                        for k in range(len(x0))]
    vals = [f(p) for p in pts]
    for _ in range(iterations):
        order = sorted(range(len(pts)), key=lambda i: vals[i])
        pts = [pts[i] for i in order]
        vals = [vals[i] for i in order]
        centre = [sum(p[i] for p in pts[:-1]) / (len(pts) - 1) for i in range(len(x0))]
        worst = pts[-1]
        refl = [2 * centre[i] - worst[i] for i in range(len(x0))]
        fr = f(refl)
        if fr < vals[0]:
            grow = [3 * centre[i] - 2 * worst[i] for i in range(len(x0))]
            fg = f(grow)
            pts[-1], vals[-1] = (grow, fg) if fg < fr else (refl, fr)
        elif fr < vals[-2]:
            pts[-1], vals[-1] = refl, fr
        else:
            shrink = [(centre[i] + worst[i]) / 2 for i in range(len(x0))]
            fs = f(shrink)
            if fs < vals[-1]:
                pts[-1], vals[-1] = shrink, fs
            else:
                pts = [pts[0]] + [[(pts[0][i] + p[i]) / 2 for i in range(len(x0))] for p in pts[1:]]
                vals = [vals[0]] + [f(p) for p in pts[1:]]
    return pts[min(range(len(pts)), key=lambda i: vals[i])]


def fit(terms=600):
    """Surface coefficient and timber floor thickness from S1, then the furnishings' timber
    thickness from S5 with that coefficient; both of room class 0."""
    def floor_error(x):
        return mismatch(x[0], timber(x[1]), GIVEN[0], terms) if min(x) > 0 else 1e9
    h, floor = nelder_mead(floor_error, [8.7, 0.1], [1.0, 0.02])
    furnishing = golden_section(lambda d: mismatch(h, timber(d), GIVEN[4], terms), 0.0005, 0.02)
    return h, floor, furnishing


def surfaces(floor, furnishing):
    common = {3: [(0.0125, GYPSUM)], 4: timber(furnishing)}
    classes = {
        0: {0: timber(floor),
            1: [(0.015, PLASTER), (0.10, CONCRETE)],
            2: [(0.02, PLASTER), (0.12, BRICK)]},
        1: {0: timber(floor / 2),
            1: [(0.0125, GYPSUM)],
            2: [(0.015, PLASTER), (0.05, LIGHT_BLOCK)]},
        2: {0: [(0.04, SCREED), (0.15, CONCRETE)],
            1: [(0.015, PLASTER), (0.20, CONCRETE)],
            2: [(0.02, PLASTER), (0.24, BRICK)]},
    }
    for c in classes.values():
        c.update(common)
    return classes


def build_table():
    h, floor, furnishing = fit()
    table = {}
    report = []
    for cls, surf in surfaces(floor, furnishing).items():
        for k in range(5):
            layers = surf[k]
            m, p = harmonics(h, layers)
            w = weights(h, layers)
            given = GIVEN.get(k) if cls == 0 or k >= 3 else None
            shown = cls == 0
            if given:
                for n, v in given["M"].items():
                    shown and report.append(f"S{k+1} M({n}) model {m[n-1]:.6f} kept {v}")
                    m[n - 1] = v
                for n, v in given["P"].items():
                    shown and report.append(f"S{k+1} Phi({n}) model {p[n-1]:.6f} kept {v}")
                    p[n - 1] = v
                kept = sum(given["W"].values())
                free = [j for j in range(HOURS) if j not in given["W"]]
                rest = sum(w[j] for j in free)
                for j, v in given["W"].items():
                    if shown and (j < 4 or abs(w[j]) > 5e-7):
                        report.append(f"S{k+1} W({j}) model {w[j]:.6f} kept {v}")
                for j in range(HOURS):
                    if j in given["W"]:
                        w[j] = given["W"][j]
                    elif rest > 0:
                        w[j] *= (1.0 - kept) / rest
            table[(cls, k)] = (m, p, w, h, layers)
    return (h, floor, furnishing), table, report


def emit(fitted, table, report):
    out = sys.stdout
    out.write("// Generated by tools/roomresponse/generate.py; do not edit. The model and the\n")
    out.write("// fit are described there and in tools/roomresponse/README.md.\n")
    h, floor, furnishing = fitted
    out.write(f"// Fitted: surface coefficient h {h:.4f} W/m2K, timber of S1 (floor) {floor:.5f} m,\n")
    out.write(f"// of S5 (furnishings) {furnishing:.5f} m. Room class 0, model against the values kept:\n")
    for line in report:
        out.write(f"// {line}\n")
    out.write('#include "load/RoomResponseData.h"\n\n')
    out.write("// clang-format off\n")
    out.write("const RoomSurfaceData RoomResponseTable[RoomClassCount][RoomSurfaceCount] = {\n")
    for cls in range(3):
        out.write("    {\n")
        for k in range(5):
            m, p, w, h, layers = table[(cls, k)]
            desc = ", ".join(f"{d:.4g} m" for d, _ in layers)
            out.write(f"        // S{k+1}: layers {desc}\n")
            out.write("        {{" + ", ".join(f"{v:.6f}" for v in m) + "},\n")
            out.write("         {" + ", ".join(f"{v:.6f}" for v in p) + "},\n")
            out.write("         {" + ", ".join(repr(v) if (k == 4 or (cls == 0 and k == 0)) else f"{v:.9f}" for v in w) + "}},\n")
        out.write("    },\n")
    out.write("};\n")
    out.write("// clang-format on\n")


def check(h, layers, w, aliases=400):
    """The weights' discrete spectrum against the harmonics of H, aliasing included:
    sum_j w_j e^(-i n j pi/12) = 24 sum_m P(n + 24 m) H(n + 24 m)."""
    w0 = 2 * math.pi / HOURS
    worst = 0.0
    for n in range(1, HARMONICS + 1):
        spectrum = sum(w[j] * cmath.exp(-1j * n * j * math.pi / 12) for j in range(HOURS))
        expected = 0j
        for m in range(-aliases, aliases + 1):
            k = n + HOURS * m
            pk = (1 - cmath.exp(-1j * k * w0)) / (HOURS * 1j * k * w0)
            hk = response(h, layers, 24.0 / abs(k))
            expected += HOURS * pk * (hk if k > 0 else hk.conjugate())
        worst = max(worst, abs(spectrum - expected))
    return worst


if __name__ == "__main__":
    if sys.argv[1:] == ["--check"]:
        fitted, table, _ = build_table()
        for (cls, k), (m, p, w, h, layers) in sorted(table.items()):
            if k == 4 or (cls == 0 and k == 0):
                continue  # published values kept
            print(f"class {cls} S{k + 1}: largest spectrum gap {check(h, layers, w):.2e}")
    else:
        emit(*build_table())
