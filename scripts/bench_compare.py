#!/usr/bin/env python3
"""Each of the workbench's figures beside its raw reference (bench/ref_*).

    bench_compare.py BUILD_DIR [REFERENCE_BUILD_DIR] [--runs=N] [--only=SECTION,...]

SECTION: burst, simulator, exchange, show, firmware, demo, window (all by default).

Responders and sources run pinned to core 0, clients to core 1; the
workbench's run and the reference's alternate; each figure is the median of
N runs (5). Everything goes over loopback only. CPU times and peak memory
come from the kernel's accounting of each child (wait4).
"""
import os
import resource
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time

RESPONDER_CORE = "0"
CLIENT_CORE = "1"
BURST_DEVICES = 65000
BURST_SPREAD_MS = 100
SEARCH_SECONDS = 1
SEARCH_WINDOW_MS = 1100  # the search's last tick closes it at about 1.1 s
SIM_DEVICES = 65000
SEARCHES_PER_SECOND = 20
LOAD_SECONDS = 2
EXCHANGE_ROUNDS = 2000
EXCHANGE_DEVICES = 16
# Device 1 of the references' fleet: type 0x90000008, key byte 5 = 1, MAC 02:54:57:00:00:01.
EXCHANGE_KEY = "080000900001025457000001"
# Device 1 of `tavrik-sim --count`: the same eight-port node with key bytes 5A 01.
SHOW_KEY = "080000905a01025457000001"
SHOW_READS = 4  # information, network and the two port blocks of eight ports


class Run:
    def __init__(self, wall_s, cpu_s, peak_kb, status, out):
        self.wall_s, self.cpu_s, self.peak_kb, self.status, self.out = wall_s, cpu_s, peak_kb, status, out


def pinned(core, argv):
    return ["taskset", "-c", core] + argv


def run(argv, core=CLIENT_CORE):
    """Runs argv to its end, its output in a file; wall, CPU and peak memory.

    The peak comes from /usr/bin/time: a process started straight from this
    script would count the script's own pages in its peak (the kernel keeps
    the largest resident size from before exec)."""
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err, \
            tempfile.NamedTemporaryFile(mode="r") as peak:
        start = time.monotonic()
        argv = ["/usr/bin/time", "-f", "%M", "-o", peak.name] + pinned(core, argv)
        pid = os.posix_spawn(argv[0], argv, os.environ,
                             file_actions=[(os.POSIX_SPAWN_DUP2, out.fileno(), 1),
                                           (os.POSIX_SPAWN_DUP2, err.fileno(), 2)])
        _, status, usage = os.wait4(pid, 0)
        wall = time.monotonic() - start
        out.seek(0)
        err.seek(0)
        text = out.read().decode(errors="replace") + err.read().decode(errors="replace")
        peak_kb = int(peak.read().split()[-1])
    return Run(wall, usage.ru_utime + usage.ru_stime, peak_kb, os.waitstatus_to_exitcode(status), text)


def start_server(argv, core=RESPONDER_CORE):
    """Starts a program that prints its UDP port on its first line."""
    out = tempfile.TemporaryFile()
    child = subprocess.Popen(pinned(core, argv), stdout=out, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        # pread: the child writes through the same file offset, which a
        # seek here would move back over what it wrote.
        head = os.pread(out.fileno(), 4096, 0).decode(errors="replace")
        if "\n" in head:
            return child, port_of(head.split("\n", 1)[0]), out
        time.sleep(0.005)
    child.kill()
    raise RuntimeError("no port from " + argv[0])


def port_of(line):
    # "12345" from the references, "... port 12345" from tavrik-sim.
    return int(line.split()[-1])


def median(values):
    return statistics.median(values) if values else float("nan")


def ratio(a, b):
    return a / b if b else float("nan")


def row(figure, ours, reference, r, unit=""):
    """r: one ratio, or a tuple of them (table / json) shown side by side."""
    shown = " / ".join(f"{x:.2f}" for x in r) if isinstance(r, tuple) else f"{r:.2f}"
    print(f"| {figure} | {ours}{unit} | {reference}{unit} | {shown} |")


# ---------------------------------------------------------------- burst search


def count_search(out, json):
    if json:
        return out.count('"mac":')
    for line in reversed(out.splitlines()):
        if line.endswith("Device(s) is Finded."):
            return int(line.split()[0])
    return 0


def count_reader(out):
    for line in out.splitlines():
        if line.startswith("ref_reader:"):
            return int(line.split()[1])
    return 0


def burst(build, refs, argv_of_client, counter):
    source, port, _ = start_server([f"{refs}/bench/ref_burst", str(BURST_DEVICES), str(BURST_SPREAD_MS)])
    try:
        result = run(argv_of_client(port))
    finally:
        source.wait(timeout=30)
    return counter(result.out), result


def per_reply_us(cpu_s, replies):
    """CPU per kept reply in microseconds; nan when none was kept."""
    return cpu_s * 1e6 / replies if replies else float("nan")


def kept_text(counts, runs):
    """The median kept, and in how many runs every reply was kept."""
    full = sum(1 for n in counts if n == BURST_DEVICES)
    return f"{median(counts):.0f} ({full}/{runs})"


def burst_rows(build, refs, runs):
    cli = f"{build}/cli/tavrik-cli"

    def search(json):
        def argv(port):
            tail = ["search", "--seconds", str(SEARCH_SECONDS)] + (["--json"] if json else [])
            return [cli, "--interface", "127.0.0.1", "--broadcast", "127.0.0.1", "--device-port", str(port),
                    "--search-port", "0"] + tail
        return argv

    reader = lambda port: [f"{refs}/bench/ref_reader", str(port), str(SEARCH_WINDOW_MS)]
    kept = {"table": [], "json": [], "raw": []}
    cpu = {"table": [], "json": [], "raw": []}
    peak = {"table": [], "json": [], "raw": []}
    for _ in range(runs):
        for name, argv, counter in (("table", search(False), lambda o: count_search(o, False)),
                                    ("raw", reader, count_reader),
                                    ("json", search(True), lambda o: count_search(o, True))):
            n, result = burst(build, refs, argv, counter)
            kept[name].append(n)
            cpu[name].append(per_reply_us(result.cpu_s, n))
            peak[name].append(result.peak_kb / 1024)
    row(f"replies kept, {BURST_DEVICES} in one burst ({BURST_SPREAD_MS} ms), table / json",
        f"{kept_text(kept['table'], runs)} / {kept_text(kept['json'], runs)}",
        f"recvmmsg reader {kept_text(kept['raw'], runs)}",
        ratio(median(kept["table"]), median(kept["raw"])))
    row("CPU per search reply (whole process), table / json",
        f"{median(cpu['table']):.2f} / {median(cpu['json']):.2f} us",
        f"recvmmsg {median(cpu['raw']):.2f} us",
        (ratio(median(cpu["table"]), median(cpu["raw"])), ratio(median(cpu["json"]), median(cpu["raw"]))))
    row(f"peak memory, search of {BURST_DEVICES}, table / json",
        f"{median(peak['table']):.1f} / {median(peak['json']):.1f} MB",
        f"raw reader {median(peak['raw']):.1f} MB",
        (ratio(median(peak["table"]), median(peak["raw"])), ratio(median(peak["json"]), median(peak["raw"]))))


def count_window(out):
    """Replies kept and the search's own CPU (ms) from bench_window_search_count --port."""
    for line in out.splitlines():
        if line.startswith("window found "):
            words = line.replace(",", "").split()
            return int(words[2]), float(words[5])
    return 0, float("nan")


def window_burst_rows(build, refs, runs):
    """The window's search dialog (offscreen, its own process) against the
    same burst as the CLI, beside the recvmmsg reader."""
    program = f"{build}/bench/bench_window_search_count"
    if not os.path.exists(program):
        return
    window = lambda port: [program, "--port", str(port), "--seconds", str(SEARCH_SECONDS)]
    reader = lambda port: [f"{refs}/bench/ref_reader", str(port), str(SEARCH_WINDOW_MS)]
    kept = {"window": [], "raw": []}
    cpu = {"window": [], "search": [], "raw": []}
    for _ in range(runs):
        (n, search_ms), result = burst(build, refs, window, count_window)
        kept["window"].append(n)
        cpu["window"].append(per_reply_us(result.cpu_s, n))
        cpu["search"].append(per_reply_us(search_ms / 1e3, n))
        n, result = burst(build, refs, reader, count_reader)
        kept["raw"].append(n)
        cpu["raw"].append(per_reply_us(result.cpu_s, n))
    row(f"window search dialog: replies kept, {BURST_DEVICES} in one burst ({BURST_SPREAD_MS} ms)",
        f"{kept_text(kept['window'], runs)}", f"recvmmsg reader {kept_text(kept['raw'], runs)}",
        ratio(median(kept["window"]), median(kept["raw"])))
    row("window search dialog: CPU per search reply, whole process (search alone)",
        f"{median(cpu['window']):.2f} ({median(cpu['search']):.2f}) us", f"recvmmsg {median(cpu['raw']):.2f} us",
        (ratio(median(cpu["window"]), median(cpu["raw"])), ratio(median(cpu["search"]), median(cpu["raw"]))))


# ---------------------------------------------------------------- simulator


def searches(port, stop):
    """SEARCHES_PER_SECOND search requests to port until stop is set."""
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
        s.bind(("127.0.0.1", 0))
        request = bytes([0x01, 0x00, 0x00, 0x08, 0, 0, 0, 0])
        while not stop.is_set():
            s.sendto(request, ("127.0.0.1", port))
            stop.wait(1 / SEARCHES_PER_SECOND)


def peak_kb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def under_load(argv):
    """Peak memory under the search load, and SIGTERM to exit in ms."""
    child, port, out = start_server(argv)
    idle_kb = peak_kb(child.pid)
    stop = threading.Event()
    load = threading.Thread(target=searches, args=(port, stop))
    load.start()
    time.sleep(LOAD_SECONDS)
    loaded_kb = peak_kb(child.pid)
    start = time.monotonic()
    child.send_signal(signal.SIGTERM)
    child.wait()
    exit_ms = (time.monotonic() - start) * 1000
    stop.set()
    load.join()
    out.close()
    return idle_kb / 1024, loaded_kb / 1024, exit_ms


def simulator_rows(build, refs, runs):
    sim = [f"{build}/sim/tavrik-sim", "--address", "127.0.0.1", "--port", "0", "--count", str(SIM_DEVICES)]
    responder = [f"{refs}/bench/ref_responder", str(SIM_DEVICES)]
    ours, theirs = [], []
    for _ in range(runs):
        ours.append(under_load(sim))
        theirs.append(under_load(responder))
    pick = lambda runs_, i: median([r[i] for r in runs_])
    row(f"tavrik-sim peak memory, {SIM_DEVICES} devices, {SEARCHES_PER_SECOND} searches/s (idle)",
        f"{pick(ours, 1):.1f} ({pick(ours, 0):.1f}) MB", f"raw responder {pick(theirs, 1):.1f} MB",
        ratio(pick(ours, 1), pick(theirs, 1)))
    row("tavrik-sim SIGTERM -> exit, same load", f"{pick(ours, 2):.1f} ms", f"{pick(theirs, 2):.1f} ms",
        ratio(pick(ours, 2), pick(theirs, 2)))


# ---------------------------------------------------------------- one exchange


def syscalls_per_exchange(argv_of_rounds):
    """System calls of one exchange: the difference of two strace counts."""
    counts = []
    for rounds in (100, 200):
        with tempfile.NamedTemporaryFile() as summary:
            result = subprocess.run(pinned(CLIENT_CORE, ["strace", "-f", "-c", "-o", summary.name] +
                                           argv_of_rounds(rounds)), capture_output=True)
            if result.returncode != 0:
                return float("nan")
            total = [line for line in open(summary.name) if line.strip().endswith("total")]
            # "% time, seconds, usecs/call, calls, [errors,] total"
            counts.append(int(total[0].split()[3]) if total else 0)
    return (counts[1] - counts[0]) / 100


def exchange_rows(build, refs, runs):
    responder, port, out = start_server([f"{refs}/bench/ref_responder", str(EXCHANGE_DEVICES)])
    ours = lambda rounds: [f"{build}/bench/bench_exchange_latency", str(port), EXCHANGE_KEY, str(rounds)]
    theirs = lambda rounds: [f"{refs}/bench/ref_client", str(port), EXCHANGE_KEY, str(rounds)]
    try:
        times = {"ours": [], "theirs": []}
        for _ in range(runs):
            for name, argv in (("ours", ours), ("theirs", theirs)):
                result = run(argv(EXCHANGE_ROUNDS))
                if result.status == 0:
                    times[name].append(float(result.out.split()[0]))
        calls_ours, calls_theirs = syscalls_per_exchange(ours), syscalls_per_exchange(theirs)
    finally:
        responder.send_signal(signal.SIGTERM)
        responder.wait()
        out.close()
    row("one keyed exchange, in process (system calls)",
        f"{median(times['ours']):.1f} us ({calls_ours:.0f} calls)",
        f"fresh-socket raw client {median(times['theirs']):.1f} us ({calls_theirs:.0f} calls)",
        ratio(median(times["ours"]), median(times["theirs"])))


# ---------------------------------------------------------------- show


def show_rows(build, refs, runs):
    """`show` of an eight-port node as a process beside a raw client's as
    many exchanges as a process, both against tavrik-sim on loopback."""
    sim, port, out = start_server([f"{build}/sim/tavrik-sim", "--address", "127.0.0.1", "--port", "0",
                                   "--count", str(EXCHANGE_DEVICES), "--spread", "0"])
    ours = [f"{build}/cli/tavrik-cli", "--interface", "127.0.0.1", "--broadcast", "127.0.0.1",
            "--device-port", str(port), "show", "--key", SHOW_KEY]
    theirs = [f"{refs}/bench/ref_client", str(port), SHOW_KEY, str(SHOW_READS)]
    walls = {"ours": [], "theirs": []}
    try:
        for _ in range(runs):
            for name, argv in (("ours", ours), ("theirs", theirs)):
                result = run(argv)
                if result.status == 0:
                    walls[name].append(result.wall_s * 1000)
    finally:
        sim.send_signal(signal.SIGTERM)
        sim.wait()
        out.close()
    row(f"`show` of an eight-port node, {SHOW_READS} reads (process start included)",
        f"{median(walls['ours']):.1f} ms", f"raw client, {SHOW_READS} exchanges {median(walls['theirs']):.1f} ms",
        ratio(median(walls["ours"]), median(walls["theirs"])))


# ---------------------------------------------------------------- firmware


def firmware_rows(build, refs, runs):
    cli = f"{build}/cli/tavrik-cli"
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as discard:
        discard.bind(("127.0.0.1", 0))
        port = discard.getsockname()[1]
        for size in (64 * 1024, 1024 * 1024):
            with tempfile.NamedTemporaryFile(suffix=".bin") as image:
                image.write(os.urandom(size))
                image.flush()
                ours_argv = [cli, "--interface", "127.0.0.1", "--broadcast", "127.0.0.1", "--firmware-port",
                             str(port), "firmware", image.name, "--cycles", "1", "--rate", "0",
                             "--firmware-key", "00112233445566778899aabbccddeeff"]
                walls = {"ours": [], "theirs": []}
                for _ in range(runs):
                    r = run(ours_argv)
                    if r.status == 0:
                        walls["ours"].append(r.wall_s * 1000)
                    walls["theirs"].append(run([f"{refs}/bench/ref_sendto", str(size), str(port)]).wall_s * 1000)
                row(f"firmware --cycles 1 --rate 0, {size // 1024} KiB (process start included)",
                    f"{median(walls['ours']):.1f} ms", f"bare sendto loop {median(walls['theirs']):.1f} ms",
                    ratio(median(walls["ours"]), median(walls["theirs"])))


def firmware_cpu_rows(build):
    """The sender's packets per CPU-second beside the bare loop's, from the
    throughput benchmark (its own interleaved runs, best of each)."""
    result = run([f"{build}/bench/bench_firmware_throughput"])
    for line in result.out.splitlines():
        if line.startswith("upgrade sender,"):
            size = line.split(",")[1].split("image")[0].strip()
            share = next(w for w in line.split() if w.endswith("%"))
            row(f"firmware sender, packets per CPU-second, {size} image", share + " of bare", "bare sendto loop",
                float(share.rstrip("%")) / 100)


# ---------------------------------------------------------------- demo, window


def demo_rows(build, runs):
    cli = f"{build}/cli/tavrik-cli"
    walls = [run([cli, "--demo", "search", "--seconds", "1"]).wall_s * 1000 - SEARCH_WINDOW_MS for _ in range(runs)]
    print(f"| `--demo search --seconds 1`: time beyond the search's {SEARCH_WINDOW_MS} ms (start and stop) "
          f"| {median(walls):.1f} ms | - | - |")


def first_frame_ms(out):
    for line in out.splitlines():
        if line.startswith("first frame after "):
            return float(line.split()[3])
    return float("nan")


def window_rows(build, refs, runs):
    """Start to first painted frame, offscreen: the workbench (its
    TAVRIK_FIRST_FRAME_PROBE quits after the first frame) beside a minimal
    Qt window that does the same. Both as processes, start included."""
    ours = [f"{build}/shell/tavrik", "--interface", "127.0.0.1", "--broadcast", "127.0.0.1"]
    theirs = [f"{refs}/bench/ref_window"]
    if not os.path.exists(ours[0]) or not os.path.exists(theirs[0]):
        return
    os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
    os.environ["TAVRIK_FIRST_FRAME_PROBE"] = "1"
    results = {"ours": [], "theirs": []}
    for _ in range(runs):
        for name, argv in (("ours", ours), ("theirs", theirs)):
            result = run(argv)
            if result.status == 0:
                results[name].append(result)
    del os.environ["TAVRIK_FIRST_FRAME_PROBE"]
    wall = {k: median([r.wall_s * 1000 for r in v]) for k, v in results.items()}
    peak = {k: median([r.peak_kb / 1024 for r in v]) for k, v in results.items()}
    inside = median([first_frame_ms(r.out) for r in results["ours"]])
    row("window start to first frame (offscreen; in-process figure from start-up)",
        f"{wall['ours']:.1f} ms ({inside:.0f} ms), {peak['ours']:.1f} MB",
        f"minimal Qt window {wall['theirs']:.1f} ms, {peak['theirs']:.1f} MB", ratio(wall["ours"], wall["theirs"]))


def dialog_rows(build):
    """The node dialog opened again and again, offscreen, against one
    simulated node: the benchmark's own medians, beside the goal (there is
    no raw reference for a dialog)."""
    program = f"{build}/bench/bench_window_dialog_open"
    if not os.path.exists(program):
        return
    lines = [line for line in run([program]).out.splitlines() if line.startswith("dialog open")]
    if not lines:
        return
    line = lines[0]
    figure = line.split(":", 1)[1].split("(goal")[0].strip()
    print(f"| window: dialog open, repeated (widgets, reads, show+paint) | {figure} | - (goal <= 8 ms) | - |")


SECTIONS = {"burst": lambda b, r, n: (burst_rows(b, r, n), window_burst_rows(b, r, n)), "simulator": simulator_rows, "exchange": exchange_rows, "show": show_rows,
            "firmware": lambda b, r, n: (firmware_rows(b, r, n), firmware_cpu_rows(b)),
            "demo": lambda b, r, n: demo_rows(b, n),
            "window": lambda b, r, n: (dialog_rows(b), window_rows(b, r, n))}


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    runs = 5
    only = list(SECTIONS)
    for a in sys.argv[1:]:
        if a.startswith("--runs="):
            runs = max(1, int(a.split("=", 1)[1]))
        if a.startswith("--only="):
            only = [name for name in a.split("=", 1)[1].split(",") if name in SECTIONS]
    if not args:
        print(__doc__)
        return 2
    build = os.path.abspath(args[0])
    refs = os.path.abspath(args[1]) if len(args) > 1 else build
    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
    os.sched_setaffinity(0, {int(CLIENT_CORE)})
    load = os.getloadavg()
    print(f"machine load at start: {load[0]:.2f} {load[1]:.2f} {load[2]:.2f} on {os.cpu_count()} cores; "
          f"medians of {runs} alternating runs")
    print("| Figure | Tavrik | Raw reference | Ratio |")
    print("|---|---|---|---|")
    for name in only:
        SECTIONS[name](build, refs, runs)
    load = os.getloadavg()
    print(f"machine load at end: {load[0]:.2f} {load[1]:.2f} {load[2]:.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
