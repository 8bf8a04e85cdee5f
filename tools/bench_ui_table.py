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


def table(rows):
    lines = ["| what | figure | reference | ratio | goal |", "|---|---|---|---|---|"]
    program = find(rows, "BM_StartProgram")
    frame = find(rows, "BM_StartMinimalFrame")
    if program and frame:
        p, f = milliseconds(program), milliseconds(frame)
        lines.append(f"| start-up to the first idle (median of 10) | {p:.0f} ms | {f:.0f} ms "
                     f"| {p / f:.2f} x | <= 1.5 x |")
        pm, fm = program.get("peak_KiB", 0) / 1024, frame.get("peak_KiB", 0) / 1024
        if fm:
            lines.append(f"| peak memory (median of 10) | {pm:.1f} MiB | {fm:.1f} MiB "
                         f"| {pm / fm:.2f} x | <= 1.25 x |")
    single = [
        ("BM_SwitchToTheLargestScreen", "screen switch to the largest screen (median of 20)",
         "< 50 ms"),
        ("BM_SwitchToThePersonalData", "screen switch between the personal data (median of 20)",
         "< 50 ms"),
        ("BM_RefreshAfterEdit", "refresh after an edit", "< 16 ms"),
        ("BM_PostScriptRequest", "print of the request to PostScript", ""),
        ("BM_BatchPrint20", "batch print of 20 returns to PostScript", ""),
        ("BM_FileManagerFill", "file manager filled from 500 returns", ""),
    ]
    for name, what, goal in single:
        row = find(rows, name)
        figure = f"{milliseconds(row):.2f} ms" if row else "did not run"
        lines.append(f"| {what} | {figure} | | | {goal} |")
    return "\n".join(lines)


def main():
    print(table(load(sys.argv[1])))
    return 0


if __name__ == "__main__":
    sys.exit(main())
