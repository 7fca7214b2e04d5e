#!/usr/bin/env python3
"""Ranks a build's tests by the processor time of their whole process tree.

Usage: scripts/testcost.py BUILD_DIR [-j N] [-R REGEX] [-o RESULTS.json]

Runs each CTest test as CTest would (its command, working directory and
environment), N processors' worth at a time (a test's PROCESSORS property
counts), the costliest first. Each test runs under a small keeper that becomes
the subreaper of its tree, so the daemons a test starts and leaves to their own
(buses forked into the background, a keyring) are reaped by the keeper and
their processor time counted with the test's. Prints the ranking by processor
seconds (user + system) and by wall seconds, and the sums.
"""
import argparse
import ctypes
import json
import os
import re
import resource
import signal
import subprocess
import sys
import time

PR_SET_CHILD_SUBREAPER = 36


def keep(test):
    """Runs one test as the subreaper of its tree; prints its costs as JSON."""
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    env = dict(os.environ)
    env.update(test["env"])
    start = time.monotonic()
    with open(os.devnull, "rb") as devnull:
        child = subprocess.Popen(test["command"], cwd=test["cwd"], env=env, stdin=devnull,
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    output = []
    deadline = start + test["timeout"]
    import threading
    reader = threading.Thread(target=lambda: output.append(child.stdout.read()), daemon=True)
    reader.start()
    status = None
    timed_out = False
    while status is None:
        pid, st, _ = os.wait4(child.pid, os.WNOHANG)
        if pid:
            status = st
            break
        if time.monotonic() > deadline:
            timed_out = True
            child.kill()
        time.sleep(0.05)
    wall = time.monotonic() - start
    # Whatever the test left behind was reparented here: wait a little for it,
    # then end it, and count it.
    leftovers = set()
    grace = time.monotonic() + 5
    while True:
        try:
            pid, _, _ = os.wait4(-1, os.WNOHANG)
        except ChildProcessError:
            break
        if pid:
            continue
        if time.monotonic() > grace:
            for name in os.listdir("/proc"):
                if name.isdigit():
                    try:
                        with open(f"/proc/{name}/stat") as f:
                            fields = f.read().rsplit(")", 1)[1].split()
                        if int(fields[1]) == os.getpid():
                            leftovers.add(name)
                            os.kill(int(name), signal.SIGKILL)
                    except (OSError, IndexError):
                        pass
            grace = time.monotonic() + 5
        time.sleep(0.05)
    reader.join(timeout=5)
    use = resource.getrusage(resource.RUSAGE_CHILDREN)
    code = os.waitstatus_to_exitcode(status)
    json.dump({"name": test["name"], "cpu": use.ru_utime + use.ru_stime, "user": use.ru_utime,
               "sys": use.ru_stime, "wall": wall, "exit": code, "timed_out": timed_out,
               "leftovers": sorted(leftovers),
               "tail": (output[0] if output else b"")[-3000:].decode("utf-8", "replace")}, sys.stdout)


def tests_of(build, regex):
    listing = json.loads(subprocess.check_output(["ctest", "--test-dir", build, "--show-only=json-v1"]))
    costs = {}
    cost_file = os.path.join(build, "Testing", "Temporary", "CTestCostData.txt")
    if os.path.exists(cost_file):
        for line in open(cost_file):
            parts = line.split()
            if len(parts) == 3:
                costs[parts[0]] = float(parts[2])
    tests = []
    for test in listing["tests"]:
        if regex and not re.search(regex, test["name"]):
            continue
        props = {p["name"]: p["value"] for p in test.get("properties", [])}
        if props.get("DISABLED"):
            continue
        env = {}
        for item in props.get("ENVIRONMENT", []):
            key, _, value = item.partition("=")
            env[key] = value
        tests.append({"name": test["name"], "command": test["command"],
                      "cwd": props.get("WORKING_DIRECTORY", build), "env": env,
                      "timeout": float(props.get("TIMEOUT", 1500)),
                      "processors": int(props.get("PROCESSORS", 1)),
                      "cost": max(float(props.get("COST", 0)), costs.get(test["name"], 0))})
    tests.sort(key=lambda s: -s["cost"])
    return tests


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("-j", type=int, default=os.cpu_count())
    parser.add_argument("-R", default=None)
    parser.add_argument("-o", default=None)
    parser.add_argument("--keep", help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.keep:
        keep(json.loads(args.keep))
        return
    tests = tests_of(os.path.abspath(args.build), args.R)
    pending = list(tests)
    running = {}
    results = []
    free = args.j
    start = time.monotonic()
    while pending or running:
        while pending:
            pick = next((s for s in pending if min(s["processors"], args.j) <= free), None)
            if pick is None:
                break
            pending.remove(pick)
            free -= min(pick["processors"], args.j)
            proc = subprocess.Popen([sys.executable, os.path.abspath(__file__), args.build,
                                     "--keep", json.dumps(pick)], stdout=subprocess.PIPE)
            running[proc.pid] = (proc, pick)
        pid, _ = os.wait()[:2]
        if pid not in running:
            continue
        proc, test = running.pop(pid)
        free += min(test["processors"], args.j)
        out = proc.stdout.read()
        try:
            result = json.loads(out)
        except ValueError:
            result = {"name": test["name"], "cpu": 0, "wall": 0, "exit": -1, "tail": out.decode()}
        results.append(result)
        mark = "ok" if result["exit"] == 0 else "FAILED"
        print(f"{len(results):4}/{len(tests)} {test['name']:50} {result['cpu']:8.1f} cpu-s "
              f"{result['wall']:7.1f} s {mark}", flush=True)
    total_wall = time.monotonic() - start
    if args.o:
        with open(args.o, "w") as f:
            json.dump(results, f, indent=1)
    for key in ("cpu", "wall"):
        print(f"\nTop 15 by {key}:")
        for r in sorted(results, key=lambda r: -r[key])[:15]:
            print(f"  {r['name']:50} {r['cpu']:8.1f} cpu-s {r['wall']:7.1f} s")
    print(f"\n{len(results)} tests: {sum(r['cpu'] for r in results):.0f} processor-s, "
          f"{sum(r['wall'] for r in results):.0f} s summed wall, {total_wall:.0f} s elapsed")
    failed = [r["name"] for r in results if r["exit"] != 0]
    if failed:
        print("failed: " + " ".join(failed))
        sys.exit(1)


if __name__ == "__main__":
    main()
