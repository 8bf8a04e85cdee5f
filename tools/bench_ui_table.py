#!/usr/bin/python3
"""The window benchmarks' figures in one table (Markdown), from the JSON files bench.sh ui wrote.

Usage: bench_ui_table.py FOLDER"""
import json
import os
import sys


def load(folder):
    """Every benchmark row by its function's name (what precedes the first "/"); a repeated
    benchmark's aggregates under that name with their own suffix (X_median)."""
    rows = {}
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".json"):
            continue
        with open(os.path.join(folder, name), encoding="utf-8") as stream:
            for row in json.load(stream).get("benchmarks", []):
                if row.get("error_occurred"):
                    continue
                base = row.get("run_name", row["name"]).split("/")[0]
                aggregate = row.get("aggregate_name")
                rows[base + "_" + aggregate if aggregate else base] = row
    return rows


def milliseconds(row):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[row.get("time_unit", "ns")]
    return row["real_time"] * scale


def find(rows, name):
    """The median of a repeated benchmark, else its single row; None when it did not run."""
    return rows.get(name + "_median") or rows.get(name)


def verdict(met):
    return "yes" if met else "**no**"


def table(rows):
    """The table, and whether every goal was measured and met."""
    lines = ["| what | figure | reference | ratio | goal | met |", "|---|---|---|---|---|---|"]
    all_met = True
    program = find(rows, "BM_StartProgram")
    frame = find(rows, "BM_StartMinimalFrame")
    if program and frame:
        p, f = milliseconds(program), milliseconds(frame)
        lines.append(f"| start-up to the first idle (median of 10) | {p:.0f} ms | {f:.0f} ms "
                     f"| {p / f:.2f} x | <= 1.5 x | {verdict(p / f <= 1.5)} |")
        all_met &= p / f <= 1.5
        pm, fm = program.get("peak_KiB", 0) / 1024, frame.get("peak_KiB", 0) / 1024
        if fm:
            lines.append(f"| peak memory (median of 10) | {pm:.1f} MiB | {fm:.1f} MiB "
                         f"| {pm / fm:.2f} x | <= 1.25 x | {verdict(pm / fm <= 1.25)} |")
            all_met &= pm / fm <= 1.25
        else:
            lines.append("| peak memory (median of 10) | not measured | | | <= 1.25 x | **no** |")
            all_met = False
    else:
        # A start that did not report its first idle moment is a missed goal, not a missing row.
        for what, goal in (("start-up to the first idle (median of 10)", "<= 1.5 x"),
                           ("peak memory (median of 10)", "<= 1.25 x")):
            lines.append(f"| {what} | did not run | | | {goal} | **no** |")
        all_met = False
    single = [
        ("BM_SwitchToTheLargestScreen", "screen switch to the largest screen (median of 20)",
         50.0),
        ("BM_SwitchToThePersonalData", "screen switch between the personal data (median of 20)",
         50.0),
        ("BM_RefreshAfterEdit", "refresh after an edit", 16.0),
        ("BM_PostScriptRequest", "print of the request to PostScript", None),
        ("BM_BatchPrint20", "batch print of 20 returns to PostScript", None),
        ("BM_FileManagerFill", "file manager filled from 500 returns", None),
    ]
    for name, what, goal in single:
        row = find(rows, name)
        figure = f"{milliseconds(row):.2f} ms" if row else "did not run"
        if goal is None:
            lines.append(f"| {what} | {figure} | | | | |")
            continue
        met = row is not None and milliseconds(row) < goal
        all_met &= met
        lines.append(f"| {what} | {figure} | | | < {goal:.0f} ms | {verdict(met)} |")
    return "\n".join(lines), all_met


def main():
    text, all_met = table(load(sys.argv[1]))
    print(text)
    print()
    print("Every goal met in this run." if all_met else "Not every goal was met in this run.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
