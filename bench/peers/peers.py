#!/usr/bin/python3
"""The effects beside two image libraries, in one run on this machine, each timed in process on
a 4000 x 3000 picture: this program through its command path (snapshot, read, routine,
write-back and refresh, bench_commands) with its own choice of threads and, for the routines
worked as a row wavefront and for invert, on one thread; libvips through its C library (on all
cores and on one); ImageMagick through its own -bench (all cores and one). Everything is timed
twice: first with the machine as it is (nothing started by this script), then with two busy
processes beside it (each spinning on a core, for a bounded time, stopped by the script), as on
a desktop where other programs are at work. Prints milliseconds per operation, the ratio of our
default to our one-thread time (at most 1: the threads do not slow the routine down) and the
ratios of the peers' times to ours (above 1: ours is faster), with the load average at the start
of each part.

usage: peers.py BUILD_FOLDER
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
    its result to memory."""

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


def measure(build, vips, vops, picture):
    """One row per operation: name, (ours, ours on one thread), vips, vips/1, magick, magick/1."""
    mine = ours(build)
    rows = []
    for name, code, im_ops in OPERATIONS:
        print("...", name, file=sys.stderr)
        v_all = vips.time(vops[name], os.cpu_count() or 1) if name in vops else None
        v_one = vips.time(vops[name], 1) if name in vops else None
        m_all, m_one = magick(im_ops, picture)
        rows.append((name, mine.get(code, (None, None)), v_all, v_one, m_all, m_one))
    return rows


def report(title, rows):
    def fmt(v):
        return "%8.1f" % v if v is not None else "       -"

    def ratio(a, b):
        return "%6.2f" % (a / b) if a is not None and b else "     -"

    print(title)
    print("%-16s %8s %8s %6s %8s %8s %8s %8s  %6s %6s" % ("operation", "ours", "ours/1", "ratio", "vips", "vips/1",
                                                          "magick", "magick/1", "vips", "magick"))
    for name, (o, o1), va, v1, ma, m1 in rows:
        print("%-16s %s %s %s %s %s %s %s  %s %s" % (name, fmt(o), fmt(o1), ratio(o, o1), fmt(va), fmt(v1), fmt(ma),
                                                     fmt(m1), ratio(va, o), ratio(ma, o)))
    print()


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    threads = os.cpu_count() or 1
    vips = Vips()
    vops = vips.operations()
    with tempfile.TemporaryDirectory() as tmp:
        picture = os.path.join(tmp, "in.mpc")
        subprocess.run(["/usr/bin/convert", "-size", "%dx%d" % (W, H), "xc:white", "+noise", "Random", "-type", "TrueColor", "-depth", "8", picture], check=True)
        as_is = load()
        rows = measure(build, vips, vops, picture)
        with BusyCores():
            busy = load()
            busy_rows = measure(build, vips, vops, picture)

    print("4000 x 3000, %d processor threads; ms per operation (median)" % threads)
    print("ratio: ours / ours on one thread; last two columns: peer on all cores / ours (above 1: ours is faster)")
    print()
    report("The machine as it is (load average %s at the start)" % as_is, rows)
    report("With %d busy processes beside it (load average %s at the start)" % (BUSY, busy), busy_rows)


if __name__ == "__main__":
    main()
