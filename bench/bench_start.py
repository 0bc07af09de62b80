#!/usr/bin/env python3
"""Start-up of the real program on a private virtual X server, side by side
with a bare Qt window. Run through scripts/bench-start, which builds what it
measures.

Per run and program:
- window visible: from the start of the process until the X server maps its
  window (MapNotify, seen by xev on the root window; without a window manager
  a mapped window is viewable at once, which is what xdotool --onlyvisible
  tests);
- painted: when the window's first paint was on the screen, as the program
  itself marks it (the logging rule zorvalin.startup, on the monotonic clock
  that this script reads too); the bare window marks it alike;
- memory 3 s after the start: VmRSS and Pss summed over the process and all
  its descendants, read from /proc;
- processes: how many the tree holds then, and whether a browser process
  (QtWebEngineProcess) is among them;
- with the banner page served: when the program's probe asked for the page,
  and when the page was shown: the page's own script reports, from the second
  animation frame after its load event (so once the browser has drawn it),
  by asking the server for /shown.

The runs take turns (bare window, bare window with a Chinese label, program
with the banner unreachable, program with the banner reachable), so the ratios
compare programs measured under the same load. One warm-up round comes first and is not counted.
"""

import argparse
import http.server
import os
import pwd
import queue
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

SAMPLE_AFTER = 3.0  # seconds from the start to the memory sample
PAGE_WAIT = 8.0  # seconds a run waits for the banner page to be shown
# A pause after each run: the ended program's teardown (its memory, the X
# server's clean-up of its windows) would otherwise slow the next one's start.
SETTLE = 0.5
MARK_PREFIX = "zorvalin.startup: "

BANNER_PAGE = b"""<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>banner</title></head>
<body style="margin:0;background:#8b1a1a;color:#fff;font:28px sans-serif">
<div style="padding:20px">Zorvalin banner</div>
<script>
window.addEventListener("load", function () {
  requestAnimationFrame(function () {
    requestAnimationFrame(function () { new Image().src = "/shown?" + Date.now(); });
  });
});
</script>
</body></html>
"""


class BannerServer:
    """The banner page on the loopback, noting when each path was asked for."""

    def __init__(self, port):
        self.events = queue.Queue()
        events = self.events

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                events.put((time.monotonic(), self.path.split("?")[0],
                            self.headers.get("User-Agent", "")))
                if self.path == "/gg.htm":
                    self.send_response(200)
                    self.send_header("Content-Type", "text/html; charset=utf-8")
                    self.send_header("Content-Length", str(len(BANNER_PAGE)))
                    self.send_header("Cache-Control", "no-store")
                    self.end_headers()
                    self.wfile.write(BANNER_PAGE)
                else:
                    self.send_response(204)
                    self.send_header("Content-Length", "0")
                    self.end_headers()

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def drain(self):
        while not self.events.empty():
            self.events.get_nowait()

    def wait_for(self, path, until):
        """The time of the first request for path before the deadline."""
        while True:
            left = until - time.monotonic()
            if left <= 0:
                return None
            try:
                at, asked, _ = self.events.get(timeout=left)
            except queue.Empty:
                return None
            if asked == path:
                return at

    def close(self):
        self.server.shutdown()


class MapWatch:
    """Times at which the X server maps a top-level window, through xev."""

    def __init__(self, display):
        self.maps = queue.Queue()
        self.process = subprocess.Popen(
            ["stdbuf", "-oL", "xev", "-display", display, "-root", "-event", "substructure"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            if line.startswith("MapNotify event"):
                self.maps.put(time.monotonic())

    def drain(self):
        while not self.maps.empty():
            self.maps.get_nowait()

    def first_map_after(self, start, until):
        while True:
            left = until - time.monotonic()
            if left <= 0:
                return None
            try:
                at = self.maps.get(timeout=left)
            except queue.Empty:
                return None
            if at >= start:
                return at

    def close(self):
        self.process.terminate()
        self.process.wait()


def descendants(pid):
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append(int(entry))
    tree, todo = [], [pid]
    while todo:
        current = todo.pop()
        tree.append(current)
        todo.extend(children.get(current, []))
    return tree


def memory_of(pids):
    """(RSS in kB, PSS in kB, process names) summed over the pids."""
    rss = pss = 0
    names = []
    for pid in pids:
        try:
            with open(f"/proc/{pid}/status") as status:
                for line in status:
                    if line.startswith("Name:"):
                        names.append(line.split()[1])
                    elif line.startswith("VmRSS:"):
                        rss += int(line.split()[1])
            with open(f"/proc/{pid}/smaps_rollup") as rollup:
                for line in rollup:
                    if line.startswith("Pss:"):
                        pss += int(line.split()[1])
        except OSError:
            pass
    return rss, pss, names


def end_tree(process):
    for pid in reversed(descendants(process.pid)):
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        for pid in descendants(process.pid):
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        process.wait()


def startup_marks(log):
    """The program's start-up marks, by name: seconds on the monotonic clock."""
    marks = {}
    log.seek(0)
    for line in log.read().decode("utf-8", "replace").splitlines():
        if line.startswith(MARK_PREFIX):
            name, _, at = line[len(MARK_PREFIX):].rpartition(" ")
            try:
                marks.setdefault(name, float(at))
            except ValueError:
                pass
    return marks


def run_once(command, env, watch, server):
    watch.drain()
    if server:
        server.drain()
    # A file, not a pipe: a browser's processes may write more than a pipe holds.
    log = tempfile.TemporaryFile()
    start = time.monotonic()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=log)
    result = {}
    mapped = watch.first_map_after(start, start + 20)
    result["visible"] = None if mapped is None else mapped - start
    if server:
        asked = server.wait_for("/gg.htm", start + PAGE_WAIT)
        result["probe"] = None if asked is None else asked - start
        shown = server.wait_for("/shown", start + PAGE_WAIT)
        result["shown"] = None if shown is None else shown - start
    left = start + SAMPLE_AFTER - time.monotonic()
    if left > 0:
        time.sleep(left)
    rss, pss, names = memory_of(descendants(process.pid))
    result.update(rss=rss / 1024, pss=pss / 1024, processes=len(names),
                  browser="QtWebEngineProc" in names)
    end_tree(process)
    time.sleep(SETTLE)
    painted = startup_marks(log).get("painted")
    result["painted"] = None if painted is None else painted - start
    log.close()
    return result


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def seconds(value):
    return "   n/a" if value is None else f"{value:6.3f} s"


def megabytes(value):
    return "  n/a" if value is None else f"{value:6.1f} MB"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bare", required=True)
    parser.add_argument("--unreachable", required=True, help="the program as shipped")
    parser.add_argument("--reachable", required=True,
                        help="the program built with its banner on the local server")
    parser.add_argument("--store-folder", required=True)
    parser.add_argument("--port", type=int, required=True)
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()

    # As root the program starts no browser at all, so the programs run as an
    # ordinary user, all of them, so that they are measured alike.
    as_user = []
    user = None
    if os.geteuid() == 0:
        user = pwd.getpwnam("nobody")
        as_user = ["setpriv", f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}",
                   "--clear-groups", "--"]

    home = tempfile.mkdtemp(prefix="zorvalin-bench-home-")
    os.makedirs(args.store_folder, exist_ok=True)
    if user:
        for folder in (home, args.store_folder):
            os.chown(folder, user.pw_uid, user.pw_gid)

    display = 90
    while os.path.exists(f"/tmp/.X{display}-lock") or os.path.exists(f"/tmp/.X11-unix/X{display}"):
        display += 1
    display = f":{display}"
    # Local connections only; -ac lets the ordinary user draw on it.
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x800x24", "-nolisten", "tcp",
                             "-ac"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    server = watch = None
    try:
        for _ in range(100):
            if subprocess.run(["xdpyinfo", "-display", display], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0:
                break
            time.sleep(0.1)
        env = {"PATH": "/usr/bin:/bin", "DISPLAY": display, "HOME": home,
               "XDG_RUNTIME_DIR": home, "LANG": os.environ.get("LANG", "C.UTF-8"),
               "QT_QPA_PLATFORM": "xcb", "QT_LOGGING_RULES": "zorvalin.startup=true"}
        env.update({k: v for k, v in os.environ.items() if k.startswith("QTWEBENGINE_")})
        watch = MapWatch(display)
        server = BannerServer(args.port)
        cases = [("bare Qt window", as_user + [args.bare], None),
                 ("bare, Chinese label", as_user + [args.bare, "--chinese"], None),
                 ("banner unreachable", as_user + [args.unreachable], None),
                 ("banner reachable", as_user + [args.reachable], server)]
        results = {name: [] for name, _, _ in cases}
        for round_number in range(args.runs + 1):
            for name, command, page_server in cases:
                result = run_once(command, env, watch, page_server)
                if round_number > 0:
                    results[name].append(result)
                    print(f"run {round_number} {name:20} visible {seconds(result['visible'])}"
                          f"  painted {seconds(result['painted'])}"
                          f"  RSS {megabytes(result['rss'])}  PSS {megabytes(result['pss'])}"
                          f"  processes {result['processes']}"
                          + (f"  probe {seconds(result['probe'])}  page shown "
                             f"{seconds(result['shown'])}" if page_server else ""),
                          flush=True)
    finally:
        if server:
            server.close()
        if watch:
            watch.close()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(home, ignore_errors=True)

    print()
    print(f"medians of {args.runs} runs (memory {SAMPLE_AFTER:.0f} s after the start, "
          "summed over the process tree)")
    bare_visible = median(r["visible"] for r in results["bare Qt window"])
    bare_painted = median(r["painted"] for r in results["bare Qt window"])

    def ratio(value, yardstick):
        return "  n/a" if not value or not yardstick else f"{value / yardstick:5.2f}x"

    print(f"{'':20} {'visible':>9} {'ratio':>6} {'painted':>9} {'ratio':>6} {'RSS':>10} {'PSS':>10} "
          f"{'processes':>9} {'browser':>7} {'probe':>9} {'shown':>9}")
    for name, _, page_server in cases:
        runs = results[name]
        visible = median(r["visible"] for r in runs)
        painted = median(r["painted"] for r in runs)
        print(f"{name:20} {seconds(visible):>9} {ratio(visible, bare_visible):>6} "
              f"{seconds(painted):>9} {ratio(painted, bare_painted):>6} "
              f"{megabytes(median(r['rss'] for r in runs)):>10} "
              f"{megabytes(median(r['pss'] for r in runs)):>10} "
              f"{median(r['processes'] for r in runs):>9} "
              f"{'yes' if any(r['browser'] for r in runs) else 'no':>7} "
              f"{seconds(median(r.get('probe') for r in runs)) if page_server else '':>9} "
              f"{seconds(median(r.get('shown') for r in runs)) if page_server else '':>9}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
