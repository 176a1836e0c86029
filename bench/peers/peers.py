#!/usr/bin/python3
"""The effects beside two image libraries, in one run on this machine, each timed in process on
a 4000 x 3000 picture: this program through its command path (snapshot, read, routine,
write-back and refresh, bench_commands) with its own choice of threads and, for the routines
worked as a row wavefront and for invert, on one thread; libvips through its C library (on all
cores and on one); ImageMagick through its own -bench (all cores and one).

Our command path works in picture memory it keeps from one call to the next. libvips is given
the same: it runs in a child process whose C library keeps freed memory in its heap (no mmap
for large blocks, no trimming), so the 48 MB that each result is written into are pages it has
used before, as ours are. The figure with fresh memory for every result (libvips's default in
a process as it comes: each result in new pages) is shown beside it. Ours and libvips are taken
by turns, ROUNDS times, and each figure is the median of the rounds' medians, so that a change
of load weighs on both alike.

Everything is timed twice: first with the machine as it is (nothing started by this script),
then with two busy processes beside it (each spinning on a core, for a bounded time, stopped by
the script), as on a desktop where other programs are at work. Prints milliseconds per
operation, the ratio of our default to our one-thread time (at most 1: the threads do not slow
the routine down) and the ratios of the peers' times to ours (above 1: ours is faster, below 1:
the peer is faster), with the load average at the start of each part.

usage: peers.py BUILD_FOLDER
       peers.py --vips   (the child: libvips's figures as JSON on standard output)
"""
import ctypes
import json
import os
import re
import subprocess
import sys
import tempfile
import time

W, H = 4000, 3000
REPEAT = 7
ROUNDS = 3  # ours and libvips by turns
# glibc keeps freed blocks of any size in the heap and never gives them back (see Vips below).
REUSE_MEMORY = {"MALLOC_MMAP_MAX_": "0", "MALLOC_TRIM_THRESHOLD_": str(1 << 40)}
BUSY = 2  # processes kept spinning beside the second part
BUSY_LIMIT = 900  # seconds: a busy process ends by itself after this, should the script die

# name, our effect code, ImageMagick operators (None: no comparable operation)
OPERATIONS = [
    ("invert", 32, ["-negate"]),
    ("greyscale", 36, ["-colorspace", "Gray"]),
    ("blur 3x3", 9, ["-define", "convolve:scale=!", "-morphology", "Convolve", "3x3:1,1,1,1,0,1,1,1,1"]),
    ("blur 5x5", 10, ["-define", "convolve:scale=!", "-morphology", "Convolve", "Square:2"]),
    ("emboss", 37, ["-morphology", "Convolve", "3x3:1,0,0,0,0,0,0,0,-1", "-evaluate", "add", "50%"]),
    ("sharpen", 55, ["-morphology", "Convolve", "3x3:-1,-1,-1,-1,9,-1,-1,-1,-1"]),
    ("noise", 0, ["+noise", "Uniform"]),
    ("pixelate 2", 48, ["-scale", "50%", "-scale", "200%"]),
    ("diffuse 4", 44, ["-spread", "4"]),
    ("Floyd-Steinberg", 17, ["-dither", "FloydSteinberg", "-monochrome"]),
]

SPIN = "import sys, time\nend = time.monotonic() + float(sys.argv[1])\nwhile time.monotonic() < end:\n    pass\n"


class BusyCores:
    """BUSY processes that each keep a core busy while the block runs."""

    def __enter__(self):
        self.procs = [subprocess.Popen([sys.executable, "-c", SPIN, str(BUSY_LIMIT)]) for _ in range(BUSY)]
        time.sleep(1.0)  # let the scheduler spread them
        return self

    def __exit__(self, *exc):
        for p in self.procs:
            p.terminate()
        for p in self.procs:
            p.wait()
        return False


def ours(build):
    """ms by effect code: (default threads, one thread or None)."""
    codes = "|".join(str(code) for _, code, _ in OPERATIONS)
    env = dict(os.environ)
    env.pop("ORNAVEL_THREADS", None)
    out = subprocess.run(
        [os.path.join(build, "bench", "bench_commands"), "--benchmark_filter=BM_Command/(%s)/" % codes,
         "--benchmark_format=json", "--benchmark_repetitions=%d" % 5, "--benchmark_report_aggregates_only=true",
         # the default and the one-thread runs taken by turns, so that a change of load weighs on both alike
         "--benchmark_enable_random_interleaving=true"],
        check=True, capture_output=True, text=True, env=env).stdout
    default, one = {}, {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        code = int(b["run_name"].split("/")[1])
        scale = {"ms": 1.0, "us": 1e-3, "ns": 1e-6}[b["time_unit"]]
        (one if "/threads:1" in b["run_name"] else default)[code] = b["real_time"] * scale
    return {code: (ms, one.get(code)) for code, ms in default.items()}


class Vips:
    """The C library through ctypes: images from memory, each operation made real by writing
    its result to memory (g_malloc'd: whether those pages are fresh each time or used before is
    up to the C library's settings of the process, see vips_child)."""

    def __init__(self):
        self.lib = ctypes.CDLL("libvips.so.42")
        lib = self.lib
        lib.vips_init.argtypes = [ctypes.c_char_p]
        if lib.vips_init(b"peers") != 0:
            raise RuntimeError("vips_init failed")
        lib.vips_image_new_from_memory.restype = ctypes.c_void_p
        lib.vips_image_new_from_memory.argtypes = [ctypes.c_void_p, ctypes.c_size_t, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_int, ctypes.c_int]
        lib.vips_image_write_to_memory.restype = ctypes.c_void_p
        lib.vips_image_write_to_memory.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_size_t)]
        lib.vips_image_new_matrix_from_array.restype = ctypes.c_void_p
        lib.vips_image_new_matrix_from_array.argtypes = [ctypes.c_int, ctypes.c_int, ctypes.POINTER(ctypes.c_double),
                                                         ctypes.c_int]
        lib.vips_image_set_double.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_double]
        lib.vips_linear1.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_void_p), ctypes.c_double,
                                     ctypes.c_double, ctypes.c_void_p]
        lib.vips_concurrency_set.argtypes = [ctypes.c_int]
        lib.vips_cache_set_max.argtypes = [ctypes.c_int]
        lib.vips_cache_set_max(0)  # every run computes
        lib.g_object_unref.argtypes = [ctypes.c_void_p]
        lib.g_free.argtypes = [ctypes.c_void_p]
        self.pixels = bytearray(os.urandom(W * H * 4))
        self.buffer = (ctypes.c_char * len(self.pixels)).from_buffer(self.pixels)

    def matrix(self, values, size, scale=1.0, offset=0.0):
        arr = (ctypes.c_double * len(values))(*values)
        m = self.lib.vips_image_new_matrix_from_array(size, size, arr, len(values))
        self.lib.vips_image_set_double(m, b"scale", scale)
        self.lib.vips_image_set_double(m, b"offset", offset)
        return m

    def call(self, name, *args):
        out = ctypes.c_void_p()
        fn = getattr(self.lib, name)
        fn.restype = ctypes.c_int
        if fn(*args[:1], ctypes.byref(out), *args[1:], None) != 0:
            raise RuntimeError(name + " failed")
        return out.value

    def operations(self):
        lib = self.lib
        c_int = ctypes.c_int
        ones3 = self.matrix([1] * 4 + [0] + [1] * 4, 3, 8)
        ones5 = self.matrix([1] * 25, 5, 25)
        emboss = self.matrix([1, 0, 0, 0, 0, 0, 0, 0, -1], 3, 1, 128)
        sharpen = self.matrix([-1, -1, -1, -1, 9, -1, -1, -1, -1], 3, 1)
        integer = c_int(0)  # VIPS_PRECISION_INTEGER

        def conv(mask):
            return lambda im: self.call("vips_conv", ctypes.c_void_p(im), ctypes.c_void_p(mask), b"precision", integer)

        def noise(im):
            n = ctypes.c_void_p()
            if lib.vips_gaussnoise(ctypes.byref(n), c_int(W), c_int(H), None) != 0:
                raise RuntimeError("vips_gaussnoise failed")
            n = n.value
            out = ctypes.c_void_p()
            added = ctypes.c_void_p()
            if lib.vips_add(ctypes.c_void_p(im), ctypes.c_void_p(n), ctypes.byref(added), None) != 0:
                raise RuntimeError("vips_add failed")
            added = added.value
            if lib.vips_linear1(added, ctypes.byref(out), 1.0, -128.0, None) != 0:
                raise RuntimeError("vips_linear1 failed")
            res = self.call("vips_cast_uchar", out)
            for o in (n, added, out.value):
                lib.g_object_unref(o)
            return res

        def grey(im):
            # The picture as sRGB (22) with its fourth band, to black and white (1).
            srgb = self.call("vips_copy", ctypes.c_void_p(im), b"interpretation", c_int(22))
            out = self.call("vips_colourspace", ctypes.c_void_p(srgb), c_int(1))
            lib.g_object_unref(srgb)
            return out

        def pixelate(im):
            small = self.call("vips_shrink", ctypes.c_void_p(im), ctypes.c_double(2.0), ctypes.c_double(2.0))
            big = self.call("vips_zoom", ctypes.c_void_p(small), c_int(2), c_int(2))
            lib.g_object_unref(small)
            return big

        return {
            "invert": lambda im: self.call("vips_invert", ctypes.c_void_p(im)),
            "greyscale": grey,
            "blur 3x3": conv(ones3),
            "blur 5x5": conv(ones5),
            "emboss": conv(emboss),
            "sharpen": conv(sharpen),
            "noise": noise,
            "pixelate 2": pixelate,
        }

    def time(self, op, threads):
        self.lib.vips_concurrency_set(threads)
        best = []
        for _ in range(REPEAT):
            im = self.lib.vips_image_new_from_memory(self.buffer, len(self.pixels), W, H, 4, 0)
            start = time.perf_counter()
            out = op(im)
            size = ctypes.c_size_t()
            data = self.lib.vips_image_write_to_memory(out, ctypes.byref(size))
            best.append((time.perf_counter() - start) * 1000)
            self.lib.g_free(data)
            self.lib.g_object_unref(out)
            self.lib.g_object_unref(im)
        best.sort()
        return best[len(best) // 2]


def vips_figures():
    """The child's part: ms by operation name, (all cores, one core)."""
    vips = Vips()
    threads = os.cpu_count() or 1
    return {name: (vips.time(op, threads), vips.time(op, 1)) for name, op in vips.operations().items()}


def vips_child(reuse):
    """libvips's figures from a child process, its result memory reused or fresh each time."""
    env = dict(os.environ)
    for key in REUSE_MEMORY:
        env.pop(key, None)
    if reuse:
        env.update(REUSE_MEMORY)
    out = subprocess.run([sys.executable, os.path.abspath(__file__), "--vips"], check=True, capture_output=True,
                         text=True, env=env).stdout
    return {name: tuple(v) for name, v in json.loads(out).items()}


def median(values):
    values = sorted(v for v in values if v is not None)
    if not values:
        return None
    mid = len(values) // 2
    return values[mid] if len(values) % 2 else (values[mid - 1] + values[mid]) / 2


def magick(ops, picture):
    """ms per operation with the most threads and with one, from ImageMagick's -bench."""
    out = subprocess.run(["/usr/bin/convert", picture, "-bench", "2"] + ops + ["null:"],
                         capture_output=True, text=True).stderr + ""
    rates = {int(t): float(ips) for t, ips in re.findall(r"Performance\[(\d+)\]: \d+i ([0-9.]+)ips", out)}
    if not rates:
        return None, None
    return 1000.0 / rates[max(rates)], 1000.0 / rates[min(rates)]


def load():
    with open("/proc/loadavg") as f:
        return f.read().split()[0]


def measure(build, picture):
    """One row per operation: name, (ours, ours on one thread), (vips, vips/1, vips with fresh
    memory), (magick, magick/1)."""
    rounds = []
    for r in range(ROUNDS):
        print("... round %d of %d" % (r + 1, ROUNDS), file=sys.stderr)
        rounds.append((ours(build), vips_child(True), vips_child(False)))
    rows = []
    for name, code, im_ops in OPERATIONS:
        print("...", name, file=sys.stderr)
        mine = (median(m.get(code, (None, None))[0] for m, _, _ in rounds),
                median(m.get(code, (None, None))[1] for m, _, _ in rounds))
        v = (median(reused[name][0] for _, reused, _ in rounds if name in reused),
             median(reused[name][1] for _, reused, _ in rounds if name in reused),
             median(fresh[name][0] for _, _, fresh in rounds if name in fresh))
        rows.append((name, mine, v, magick(im_ops, picture)))
    return rows


def report(title, rows):
    def fmt(v):
        return "%8.1f" % v if v is not None else "       -"

    def ratio(a, b):
        return "%6.2f" % (a / b) if a is not None and b else "     -"

    print(title)
    print("%-16s %8s %8s %6s %8s %8s %8s %8s %8s  %6s %6s" % (
        "operation", "ours", "ours/1", "ratio", "vips", "vips/1", "vips new", "magick", "magick/1", "vips", "magick"))
    for name, (o, o1), (va, v1, vf), (ma, m1) in rows:
        print("%-16s %s %s %s %s %s %s %s %s  %s %s" % (name, fmt(o), fmt(o1), ratio(o, o1), fmt(va), fmt(v1),
                                                        fmt(vf), fmt(ma), fmt(m1), ratio(va, o), ratio(ma, o)))
    print()


def main():
    if sys.argv[1:] == ["--vips"]:
        json.dump(vips_figures(), sys.stdout)
        return
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    threads = os.cpu_count() or 1
    with tempfile.TemporaryDirectory() as tmp:
        picture = os.path.join(tmp, "in.mpc")
        subprocess.run(["/usr/bin/convert", "-size", "%dx%d" % (W, H), "xc:white", "+noise", "Random", "-type", "TrueColor", "-depth", "8", picture], check=True)
        as_is = load()
        rows = measure(build, picture)
        with BusyCores():
            busy = load()
            busy_rows = measure(build, picture)

    print("4000 x 3000, %d processor threads; ms per operation (median of %d rounds' medians)" % (threads, ROUNDS))
    print("ratio: ours / ours on one thread; vips: its results written into memory it has used before, as ours are;")
    print("vips new: into fresh memory each time; last two columns: peer on all cores / ours (above 1: ours is")
    print("faster, below 1: the peer is faster)")
    print()
    report("The machine as it is (load average %s at the start)" % as_is, rows)
    report("With %d busy processes beside it (load average %s at the start)" % (BUSY, busy), busy_rows)


if __name__ == "__main__":
    main()
