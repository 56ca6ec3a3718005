#!/usr/bin/env python3
"""Random and mutated input for the program, looking for crashes.

Drives build/langyue-cli (score, score -, judge, judge -, lookup, chart, poems search and every
generate mode with random and mutated options and standard input), the settings reader and
writer through build/tests/settings_probe on mutated settings files, and now and then the
window itself (build/langyue, off-screen) starting on a mutated settings file in a scratch
HOME. A crash is a run ended by a signal, an abort or a sanitizer's report; a refusal with an
exit code is the program doing its job. Runs that outlast their time limit are counted apart
as hangs. Every crash, hang and probe failure is kept as a replayable case in --out.

    tests/fuzz/fuzz_cli.py --build build --seconds 300 --seed 1     # the five-minute run
    tests/fuzz/fuzz_cli.py --build build --runs 60 --seed 18        # the smoke run (ctest)

--build may also name a sanitizer build of langyue-cli and tests/settings_probe (configured
with CMAKE_CXX_FLAGS=-fsanitize=address,undefined, its data/ linked to the normal build's);
the window is then left out when that build has none.

The same seed and --runs give the same inputs. The window is left out of --runs smoke runs
(it needs a time limit of its own) unless --window is given.
"""

import argparse
import json
import os
import random
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import time

COMMON_CHARS = "李王张刘陈杨赵黄周吴欧阳司马诸葛朗月明轩子涵雪泽皓宇梓萱一乙丁七九了二人儿八刀力十"
RARE_CHARS = "𠀀𪚥😀鿿丂亅乚〇ㄅ々〆"
SEPARATORS = " \t|;%=[]{}~\\\"'<>&-—　，。"
OPTIONS = ["--surname", "--sex", "--length", "--second", "--third", "--second-place",
           "--third-place", "--must", "--forbid", "--seed", "--chars", "--style", "--given",
           "--gender", "--min", "--max", "--filter", "--report", "--collection", "--poem",
           "--from-lines", "--limit", "--no-hour", "--zi-convention"]
OPTION_VALUES = ["男", "女", "X", "1", "2", "0", "-1", "3", "99999999999999999999", "木", "火",
                 "土", "金", "水", "on", "off", "AA", "小A", "A儿", "阿A", "男性化", "女性化",
                 "中性化", "唐诗", "诗经", "采薇", "静夜思", "", " ", "--", "-"]
GENERATE_MODES = ["high", "super", "classic", "poem", "combo", "nick", "english", "bogus"]

# Valid invocations the mutations start from.
SEEDS = [
    ["score", "李", "朗月"],
    ["judge", "李", "明月"],
    ["lookup", "李"],
    ["chart", "2013", "2", "10", "12"],
    ["chart", "2013", "2", "10", "--no-hour", "--zi-convention", "0"],
    ["generate", "high", "--surname", "李", "--length", "2", "--seed", "1"],
    ["generate", "super", "--surname", "李", "--second-place", "木"],
    ["generate", "classic", "--surname", "李", "--sex", "女", "--length", "2"],
    ["generate", "poem", "--surname", "李", "--length", "2", "--chars", "床前明月光"],
    ["generate", "combo", "--surname", "李", "--length", "2", "--chars", "泽轩皓宇"],
    ["generate", "nick", "--surname", "李", "--style", "小A"],
    ["generate", "english", "--surname", "李", "--given", "朗", "--gender", "男性化",
     "--min", "3", "--max", "6"],
    ["generate", "poem", "--surname", "李", "--collection", "诗经", "--poem", "采薇",
     "--from-lines"],
    ["poems", "search", "床前明月光", "--limit", "3"],
]
LINE_COMMANDS = [["score", "-"], ["judge", "-"], ["judge", "-", "--sex", "女"]]

SETTINGS_SEED = ("[设置]\r\n姓氏=李\r\n性别=1\r\n名字个数=1\r\n组合的字=泽轩皓宇\r\n英文名字=朗\r\n"
                 "评分名字=明月\r\n过滤不雅名字=1\r\n名字记录=李 明轩;22;27;木土土;8,16,19,26,11;"
                 "金土水;92|王 子涵;15;21;土水水;5,7,18,21,16;土金金;88|\r\n\r\n[其他]\r\n颜色=红\r\n")

CRASH_MARKS = ("AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer", "runtime error:",
               "terminate called", "Assertion `", "stack smashing", "double free",
               "corrupted size", "Segmentation fault")


def random_text(rng, longest=12):
    pools = [COMMON_CHARS, RARE_CHARS, SEPARATORS, "abcXYZ0123456789", COMMON_CHARS * 4]
    length = rng.choice([0, 1, 1, 2, 2, 3, 4, longest, rng.randint(0, longest)])
    return "".join(rng.choice(rng.choice(pools)) for _ in range(length))


# One argument may hold at most 128 KiB (the kernel's MAX_ARG_STRLEN); long texts stay below.
ARGUMENT_BYTES = 120_000


def long_text(rng):
    unit = rng.choice(["朗", "李明", "a", " ", "|", "朗月" + RARE_CHARS[0]])
    text = unit * rng.choice([200, 5000, 40000])
    while len(text.encode("utf-8")) > ARGUMENT_BYTES:
        text = text[: len(text) * 3 // 4]
    return text


def mutate_args(rng, args):
    args = list(args)
    for _ in range(rng.randint(1, 3)):
        choice = rng.random()
        if choice < 0.25 and len(args) > 1:
            args[rng.randrange(1, len(args))] = random_text(rng)
        elif choice < 0.45:
            args.insert(rng.randint(1, len(args)), rng.choice(OPTIONS))
        elif choice < 0.6:
            args.insert(rng.randint(1, len(args)), rng.choice(OPTION_VALUES))
        elif choice < 0.7 and len(args) > 1:
            del args[rng.randrange(1, len(args))]
        elif choice < 0.78 and len(args) > 1:
            args[rng.randrange(1, len(args))] = long_text(rng)
        elif choice < 0.86 and len(args) > 1:
            at = rng.randrange(1, len(args))
            args.insert(at, args[at])
        elif choice < 0.93 and len(args) > 2 and args[0] == "generate":
            args[1] = rng.choice(GENERATE_MODES)
        else:
            args.append(rng.choice(["-", "--help", "", "\x7f", "\u00e9", "\U0001F600"]))
    return args


def cli_case(rng):
    """Arguments (text) and standard input (bytes) of one langyue-cli run."""
    roll = rng.random()
    if roll < 0.3:
        args = rng.choice(LINE_COMMANDS)
        lines = []
        for _ in range(rng.randint(0, 6)):
            kind = rng.random()
            if kind < 0.5:
                lines.append((random_text(rng, 3) + rng.choice([" ", "\t", "", "  "]) +
                              random_text(rng, 4)).encode("utf-8"))
            elif kind < 0.7:
                lines.append(bytes(rng.randrange(256) for _ in range(rng.randint(0, 20))))
            elif kind < 0.8:
                lines.append(long_text(rng).encode("utf-8"))
            else:
                lines.append("李 朗月".encode("gbk"))  # GBK where UTF-8 is expected
        ending = rng.choice([b"\n", b"\r\n", b"", b"\0"])
        return args, ending.join(lines) + rng.choice([b"", b"\n"])
    if roll < 0.4:
        args = [rng.choice(["score", "judge", "lookup", "chart", "generate", "poems", "nope"])]
        args += [random_text(rng) for _ in range(rng.randint(0, 4))]
        return args, b""
    return mutate_args(rng, rng.choice(SEEDS)), b""


def mutate_bytes(rng, data):
    data = bytearray(data)
    for _ in range(rng.randint(1, 8)):
        roll = rng.random()
        at = rng.randint(0, len(data))
        if roll < 0.3 and data:
            data[min(at, len(data) - 1)] = rng.randrange(256)
        elif roll < 0.5:
            data[at:at] = rng.choice([b"|", b";", b"%", b" ", b"\r\n", b"\n", b"[", b"]", b"=",
                                      b"%7C", b"%2", b"\x81|", b"\xff", b"\x80", b"\x00",
                                      "[设置]\r\n".encode("gbk")])
        elif roll < 0.6:
            del data[at:at + rng.randint(1, 40)]
        elif roll < 0.7:
            data[at:at] = data[at:at + rng.randint(1, 200)] * rng.randint(2, 50)
        elif roll < 0.8:
            data = data[:at]
        else:
            data[at:at] = bytes(rng.randrange(256) for _ in range(rng.randint(1, 30)))
    return bytes(data)


def limit_memory(megabytes):
    """A cap on the address space, so a runaway run cannot take the machine; none when 0."""
    def apply():
        if megabytes:
            limit = megabytes << 20
            resource.setrlimit(resource.RLIMIT_AS, (limit, limit))
    return apply


def is_sanitizer_build(program):
    """AddressSanitizer reserves terabytes of address space: such a build gets its own RSS cap
    (ASAN_OPTIONS hard_rss_limit_mb) instead of an address-space cap."""
    with open(program, "rb") as binary:
        return b"__asan_init" in binary.read()


def run(command, stdin_bytes, env, timeout, megabytes):
    """(outcome, exit code, standard error tail): outcome is ok, crash or hang."""
    try:
        done = subprocess.run(command, input=stdin_bytes, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, env=env, timeout=timeout,
                              preexec_fn=limit_memory(megabytes))
    except subprocess.TimeoutExpired:
        return "hang", None, ""
    errors = done.stderr.decode("utf-8", "replace")[-2000:]
    if done.returncode < 0 or any(mark in errors for mark in CRASH_MARKS):
        return "crash", done.returncode, errors
    return "ok", done.returncode, errors


def run_window(build, scratch, config_bytes, seconds):
    """Starts the window on a settings file; a crash is an end before it is stopped."""
    home = os.path.join(scratch, "home")
    shutil.rmtree(home, ignore_errors=True)
    config_dir = os.path.join(home, ".config", "langyue")
    runtime = os.path.join(scratch, "runtime")
    os.makedirs(config_dir)
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    with open(os.path.join(config_dir, "config.dat"), "wb") as out:
        out.write(config_bytes)
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"), XDG_RUNTIME_DIR=runtime,
               QT_QPA_PLATFORM="offscreen")
    process = subprocess.Popen([os.path.join(build, "langyue")], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        _, errors = process.communicate(timeout=seconds)
    except subprocess.TimeoutExpired:
        process.send_signal(signal.SIGKILL)
        process.communicate()
        return "ok", None, ""  # still running when stopped: no crash
    text = errors.decode("utf-8", "replace")[-2000:]
    if process.returncode < 0 or any(mark in text for mark in CRASH_MARKS):
        return "crash", process.returncode, text
    return "ok", process.returncode, text


def keep_case(out, number, kind, record):
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, f"{kind}-{number}.json"), "w", encoding="utf-8") as file:
        json.dump(record, file, ensure_ascii=False, indent=1)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--seconds", type=float, default=None, help="run this long")
    parser.add_argument("--runs", type=int, default=None, help="or this many runs")
    parser.add_argument("--window", action="store_true", help="start the window with --runs too")
    parser.add_argument("--out", default=None, help="where failing cases are kept")
    options = parser.parse_args()
    if options.seconds is None and options.runs is None:
        options.runs = 60
    build = os.path.abspath(options.build)
    cli = os.path.join(build, "langyue-cli")
    probe = os.path.join(build, "tests", "settings_probe")
    window = os.path.join(build, "langyue")
    with_window = (options.window or options.seconds is not None) and os.path.exists(window)
    rng = random.Random(options.seed)
    scratch = tempfile.mkdtemp(prefix="langyue-fuzz-")
    out = options.out or os.path.join(scratch, "cases")
    # In a sanitizer build (-fsanitize=address,undefined) a report is a crash; leaks at exit
    # are not.
    os.environ.setdefault("ASAN_OPTIONS", "detect_leaks=0:hard_rss_limit_mb=2048")
    os.environ.setdefault("UBSAN_OPTIONS", "print_stacktrace=1")
    env = dict(os.environ, HOME=os.path.join(scratch, "cli-home"),
               XDG_CONFIG_HOME=os.path.join(scratch, "cli-home", ".config"),
               XDG_CACHE_HOME=os.path.join(scratch, "cli-home", ".cache"))
    report_path = os.path.join(scratch, "report.html")
    sanitized = is_sanitizer_build(cli)
    seed_settings = SETTINGS_SEED.encode("gbk")
    counts = {"runs": 0, "crash": 0, "hang": 0, "probe_failures": 0}
    per_target = {}
    started = time.monotonic()
    try:
        while True:
            if options.runs is not None and counts["runs"] >= options.runs:
                break
            if options.seconds is not None and time.monotonic() - started >= options.seconds:
                break
            number = counts["runs"]
            roll = rng.random()
            if roll < 0.15:
                target = "settings"
                config = mutate_bytes(rng, seed_settings)
                path = os.path.join(scratch, "config.dat")
                with open(path, "wb") as file:
                    file.write(config)
                outcome, code, errors = run([probe, path], b"", env, 30, 0 if sanitized else 512)
                case = {"target": target, "config_hex": config.hex(), "exit": code,
                        "stderr": errors}
                if outcome == "ok" and code == 3:
                    counts["probe_failures"] += 1
                    keep_case(out, number, "probe", case)
            elif with_window and roll < 0.16:
                target = "window"
                config = mutate_bytes(rng, seed_settings)
                outcome, code, errors = run_window(build, scratch, config, 4)
                case = {"target": target, "config_hex": config.hex(), "exit": code,
                        "stderr": errors}
            else:
                args, stdin_bytes = cli_case(rng)
                args = [a.replace("\0", "") for a in args]
                if "--report" in args:
                    at = args.index("--report")
                    if at + 1 < len(args):
                        args[at + 1] = report_path
                mode = args[1] if len(args) > 1 and args[1] in GENERATE_MODES else "?"
                target = "cli " + args[0] + (" " + mode if args[0] == "generate" else "")
                if args[0] not in ("score", "judge", "lookup", "chart", "generate", "poems"):
                    target = "cli (no such command)"
                outcome, code, errors = run([cli] + args, stdin_bytes, env, 60, 0 if sanitized else 1536)
                case = {"target": target, "args": args, "stdin_hex": stdin_bytes.hex(),
                        "exit": code, "stderr": errors}
            counts["runs"] += 1
            stats = per_target.setdefault(target, {"runs": 0, "crash": 0, "hang": 0})
            stats["runs"] += 1
            if outcome != "ok":
                counts[outcome] += 1
                stats[outcome] += 1
                keep_case(out, number, outcome, case)
                print(f"{outcome}: {json.dumps(case, ensure_ascii=False)[:400]}", flush=True)
    finally:
        elapsed = time.monotonic() - started
        summary = dict(counts, seconds=round(elapsed, 1), seed=options.seed,
                       cases=out if (counts["crash"] or counts["hang"] or
                                     counts["probe_failures"]) else None,
                       targets=per_target)
        print(json.dumps(summary, ensure_ascii=False, indent=1))
        if summary["cases"] is None:
            shutil.rmtree(scratch, ignore_errors=True)
    return 1 if counts["crash"] or counts["hang"] or counts["probe_failures"] else 0


if __name__ == "__main__":
    sys.exit(main())
