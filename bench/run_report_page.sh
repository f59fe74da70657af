#!/usr/bin/env bash
# checker-report's HTML page in a real browser: Debian's chromium (apt-get install chromium),
# headless with a new empty profile, driven over its DevTools pipe. The page of 10 000 tests with
# three output folders (the set of run_report.sh) and the small page of the example package with
# one folder of its answers are loaded in turn, in interleaved rounds; each load is timed from the
# navigation to the load event and two frames drawn after it. Prints each page's size and median
# load time, and whether the large one keeps within its budget of 2 s.
#   bench/run_report_page.sh [tests] [rounds]    (default 10000, 11)
set -euo pipefail
cd "$(dirname "$0")/.."
tests="${1:-10000}"
runs="${2:-11}"
command -v chromium >/dev/null || { echo "chromium is missing: apt-get install chromium" >&2; exit 1; }
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
bin="$dir/bin"
bench/build.sh --into "$bin" checker-report
python3 - "$bin" "$dir" "$tests" "$runs" "$PWD/examples/package" <<'PYTHON'
import json, os, random, shutil, statistics, subprocess, sys, tempfile, time  # noqa: E401
bin, root, tests, runs, package = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4]), sys.argv[5]
report = os.path.join(bin, "checker-report")

# The large set, as run_report.sh makes it.
rng = random.Random(10000)
phrase = "добраться невозможно".encode("cp866")
sets = ["exact", "close", "mixed"]
for folder in ["set"] + sets:
    os.makedirs(os.path.join(root, folder))
for n in range(tests):
    name = f"{n:05}"
    value = rng.uniform(0, 1e6)
    answer = phrase if n % 50 == 0 else b"%.6f" % value
    open(os.path.join(root, "set", name + ".in"), "wb").close()
    with open(os.path.join(root, "set", name + ".ans"), "wb") as f:
        f.write(answer + b"\n")
    shift = rng.choice([0, 2e-4, 9.9e-4, 1.1e-3, 0.5])
    outputs = [answer, answer if n % 50 == 0 else b"%.7f" % (value + shift),
               rng.choice([answer, b"12,5", b"", answer + b"\nmore", b"%.3f" % value])]
    for folder, output in zip(sets, outputs):
        with open(os.path.join(root, folder, name + ".out"), "wb") as f:
            f.write(output + b"\n")
large = os.path.join(root, "large.html")
subprocess.run([report, "--html", large, os.path.join(root, "set")] +
               [os.path.join(root, s) for s in sets], stdout=subprocess.DEVNULL, check=False)

# The small page: the example package with its answers as the outputs.
copies = os.path.join(root, "copies")
for group in ("sample", "secret"):
    for f in os.listdir(os.path.join(package, "data", group)):
        if f.endswith(".ans"):
            os.makedirs(copies, exist_ok=True)
            shutil.copy(os.path.join(package, "data", group, f),
                        os.path.join(copies, f[:-4] + ".out"))
small = os.path.join(root, "small.html")
subprocess.run([report, "--html", small, package, copies], stdout=subprocess.DEVNULL, check=False)


def load_times(pages, rounds):
    """Per page, the seconds from the navigation to the load event and two frames drawn."""
    profile = tempfile.mkdtemp(dir=root)
    flags = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", f"--user-data-dir={profile}",
             "--remote-debugging-pipe", "--window-size=1000,1000"]
    if os.geteuid() == 0:
        flags.append("--no-sandbox")
    commands, commands_w = os.pipe()
    replies_r, replies = os.pipe()

    def pipes():  # chromium reads the commands on descriptor 3 and replies on 4
        os.dup2(commands, 3)
        os.dup2(replies, 4)
    browser = subprocess.Popen(["chromium", *flags, "about:blank"], pass_fds=(3, 4),
                               preexec_fn=pipes, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    os.close(commands)
    os.close(replies)
    to_browser = os.fdopen(commands_w, "wb", buffering=0)
    from_browser = os.fdopen(replies_r, "rb", buffering=0)
    state = {"id": 0, "buffer": b""}

    def send(method, params=None, session=None):
        state["id"] += 1
        message = {"id": state["id"], "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        to_browser.write(json.dumps(message).encode() + b"\0")
        return state["id"]

    def receive():
        while b"\0" not in state["buffer"]:
            chunk = from_browser.read(65536)
            if not chunk:
                raise EOFError("chromium closed its pipe")
            state["buffer"] += chunk
        message, _, state["buffer"] = state["buffer"].partition(b"\0")
        return json.loads(message)

    def call(method, params=None, session=None):
        sent = send(method, params, session)
        while True:
            message = receive()
            if message.get("id") == sent:
                return message["result"]

    target = call("Target.createTarget", {"url": "about:blank"})["targetId"]
    session = call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
    call("Page.enable", None, session)
    frames = "new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)))"
    times = {page: [] for page in pages}
    for _ in range(rounds):
        for page in pages:
            start = time.perf_counter()
            send("Page.navigate", {"url": "file://" + page}, session)
            while receive().get("method") != "Page.loadEventFired":
                pass
            call("Runtime.evaluate", {"expression": frames, "awaitPromise": True}, session)
            times[page].append(time.perf_counter() - start)
    send("Browser.close")
    browser.wait(timeout=60)
    return times


version = subprocess.run(["chromium", "--version"], capture_output=True, text=True).stdout.strip()
times = load_times([small, large], runs)
print(f"{version}, headless; {runs} rounds, the pages loaded in turn")
for label, page in (("small page (the example package, 7 tests)", small),
                    (f"large page ({tests} tests x 3 folders)", large)):
    print(f"{label}: {os.path.getsize(page) / 1e6:.2f} MB, load {statistics.median(times[page]):.3f} s "
          f"(rounds {', '.join(f'{t:.3f}' for t in times[page])})")
large_time = statistics.median(times[large])
print(f"large / small: {large_time / statistics.median(times[small]):.1f}; "
      f"budget 2 s: {'met' if large_time <= 2 else 'MISSED'}; "
      f"size budget 3 MB: {'met' if os.path.getsize(large) <= 3e6 else 'MISSED'}")
sys.exit(0 if large_time <= 2 else 1)
PYTHON
