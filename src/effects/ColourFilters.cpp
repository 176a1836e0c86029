#include "effects/ColourFilters.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "effects/Bands.h"
#include "effects/HalfEven.h"
#include "effects/WideLanes.h"

namespace tw::effects {

namespace {

// The common frame: load R, G, B, run the steps, store what lies within 0…255. The pixel
// is read and written as one 32-bit word (bytes blue, green, red, reserved in memory).
inline uint32_t Keep(int32_t v, uint32_t old) { return static_cast<uint32_t>(v) <= 255u ? static_cast<uint32_t>(v) : old; }

template <typename Steps>
[[gnu::always_inline]] inline uint32_t ApplySteps(uint32_t px, const Steps& steps) {
  const uint32_t b0 = px & 0xFFu, g0 = (px >> 8) & 0xFFu, r0 = (px >> 16) & 0xFFu;
  int32_t r = static_cast<int32_t>(r0), g = static_cast<int32_t>(g0), b = static_cast<int32_t>(b0);
  steps(r, g, b);
  return (px & 0xFF000000u) | (Keep(r, r0) << 16) | (Keep(g, g0) << 8) | Keep(b, b0);
}

// Pixels b … e − 1 of a picture as words, each replaced by map(word).
template <typename Map>
[[gnu::always_inline]] inline void MapWords(uint8_t* base, size_t b, size_t e, const Map& map) {
  uint8_t* p = base + 4 * b;
  for (size_t i = b; i < e; ++i, p += 4) {
    uint32_t px;
    std::memcpy(&px, p, 4);
    px = map(px);
    std::memcpy(p, &px, 4);
  }
}

// A map of whole pixels, for filters whose result fits byte-wise operations on the 32-bit
// word (blue in the low byte, the reserved byte on top); the rows follow each other without
// gaps, so the picture is one run of W × H words, worked in runs concurrently. Wide: the
// runs' loop is compiled for wide lanes as well (it is not part of the calling function, so
// it would not inherit the caller's TW_WIDE_LANES).
template <bool Wide = false, typename Map>
[[gnu::always_inline]] inline void ForEachWord(PixelBuffer& buf, Map map) {
  if (!buf.loaded()) return;
  uint8_t* base = buf.data();
  const size_t count = static_cast<size_t>(buf.W()) * static_cast<size_t>(buf.H());
  if constexpr (Wide)
    ForPixelRuns(count, [&](size_t b, size_t e) TW_WIDE_LANES { MapWords(base, b, e, map); });
  else
    ForPixelRuns(count, [&](size_t b, size_t e) { MapWords(base, b, e, map); });
}

template <bool Wide = false, typename Steps>
[[gnu::always_inline]] inline void ForEachPixel(PixelBuffer& buf, Steps steps) {
  ForEachWord<Wide>(buf, [&steps](uint32_t px) { return ApplySteps(px, steps); });
}

constexpr bool kWide = true;

// Filters whose first step replaces one channel (the free channel) without reading it: the
// new pixel then depends on the other two bytes alone, except that a free value that is not
// stored leaves the old byte. A table over those two bytes (the 16 bits of the word from
// keyShift up) holds the new pixel for every pair, worked out by the same steps, with a
// flag where the free value is not stored. Pairs for which `readsFree(key)` holds (a first
// step that fails and keeps the loaded free byte) are flagged to run the steps on the pixel
// itself.
constexpr uint32_t kKeepFree = 1u << 24, kRunSteps = 1u << 25;

template <typename Steps, typename ReadsFree>
void ForEachPixelByPair(PixelBuffer& buf, int keyShift, int freeShift, Steps steps, ReadsFree readsFree) {
  if (!buf.loaded()) return;
  const uint32_t freeMask = 0xFFu << freeShift;
  std::vector<uint32_t> table(65536);
  for (uint32_t key = 0; key <= 0xFFFFu; ++key) {
    if (readsFree(key)) {
      table[key] = kRunSteps;
      continue;
    }
    // The free byte is 0 here; it is never read, and 0 marks an unstored free value.
    const uint32_t px = key << keyShift;
    const uint32_t b0 = px & 0xFFu, g0 = (px >> 8) & 0xFFu, r0 = (px >> 16) & 0xFFu;
    int32_t r = static_cast<int32_t>(r0), g = static_cast<int32_t>(g0), b = static_cast<int32_t>(b0);
    steps(r, g, b);
    const int32_t freeValue = freeShift == 16 ? r : (freeShift == 8 ? g : b);
    table[key] = (Keep(r, r0) << 16) | (Keep(g, g0) << 8) | Keep(b, b0) |
                 (static_cast<uint32_t>(freeValue) <= 255u ? 0u : kKeepFree);
  }
  const uint32_t* t = table.data();
  ForEachWord(buf, [&](uint32_t px) {
    const uint32_t e = t[(px >> keyShift) & 0xFFFFu];
    if (e & kRunSteps) return ApplySteps(px, steps);
    const uint32_t keep = 0xFF000000u | ((e & kKeepFree) ? freeMask : 0u);
    return (px & keep) | (e & 0x00FFFFFFu);
  });
}

// Key and free channel of the pair tables: green and blue (the low 16 bits) with red free,
// or red and green (bits 8…23) with blue free.
constexpr int kGreenBlue = 0, kRedGreen = 8;
constexpr int kRedFree = 16, kBlueFree = 0;
constexpr auto kNeverReadsFree = [](uint32_t) { return false; };

// rnd(n / 2) for n >= 0: an odd n is an exact half, which goes to the even neighbour.
inline int32_t Half(int32_t n) {
  const int32_t q = n >> 1;
  return q + (n & q & 1);
}

// rnd(n / 12) for n >= 0: a remainder of 6 is an exact half.
inline int32_t TwelfthOf(int32_t n) {
  const int32_t q = n / 12, rem = n % 12;
  return q + (rem > 6 || (rem == 6 && (q & 1)));
}

// rnd(d² / 125): 125 is odd, so the quotient never ends in an exact half and the integer
// remainder decides the rounding exactly as the real quotient would.
inline int32_t SquareOver125(int32_t d) {
  const int64_t n = static_cast<int64_t>(d) * d;
  const int64_t q = n / 125, rem = n % 125;
  return static_cast<int32_t>(rem > 62 ? q + 1 : q);
}

// The same from a table for every difference or sum the two square filters meet. From bytes
// the working values stay small: FilterLiquid's red is at most 520 (a difference of 255),
// its green at most 2163 (a difference of 520), so the blue step's difference is at most
// 2163; FilterYellow's blue is at most 520, its red at most 2163 and the green step's sum at
// most 2683. Every index therefore lies within the table.
constexpr int32_t kSquareSpan = 2700;
const std::array<int32_t, 2 * kSquareSpan + 1>& SquareTable() {
  static const auto table = [] {
    std::array<int32_t, 2 * kSquareSpan + 1> t{};
    for (int32_t d = -kSquareSpan; d <= kSquareSpan; ++d) t[d + kSquareSpan] = SquareOver125(d);
    return t;
  }();
  return table;
}

// rnd((R + G + B) / 3) for a non-negative sum: never an exact half.
inline int32_t ThirdOf(int32_t s) { return (s + 1) / 3; }

// rnd(|k × s|) where s is a 32-bit difference formed in 64 bits: the step fails (returns
// false, the working value stays) when the difference or the rounded result leaves the
// 32-bit range (a Long overflow: the step stores nothing).
inline bool FreezeStep(double k, int64_t s, int32_t& out) {
  if (s < INT32_MIN || s > INT32_MAX) return false;
  const double t = std::fabs(k * static_cast<double>(s));
  if (!(t < 2147483647.5)) return false;
  out = RndHalfEven(t);
  return true;
}

// a × b / 256 rounded, where a 32-bit product that overflows makes the step fail.
inline bool ProductOver256(int32_t a, int32_t b, int32_t& out) {
  const int64_t n = static_cast<int64_t>(a) * b;
  if (n < INT32_MIN || n > INT32_MAX) return false;
  out = RndOver256(static_cast<int32_t>(n));
  return true;
}

// 125 sin(atan(num / den)) + 20, rounded, for num and den 0…255, one byte each: a computed
// value lies within 20…145, so 0 is free to mark den = 0, a failed division (the working
// value keeps what it held).
constexpr uint8_t kDivisionFails = 0;

std::vector<uint8_t> UnrealTable() {
  std::vector<uint8_t> t(256 * 256);
  for (int32_t num = 0; num <= 255; ++num)
    for (int32_t den = 0; den <= 255; ++den)
      t[num * 256 + den] =
          den == 0 ? kDivisionFails
                   : static_cast<uint8_t>(RndHalfEven(
                         125.0 * std::sin(std::atan(static_cast<double>(num) / static_cast<double>(den))) + 20.0));
  return t;
}

template <typename F>
std::array<int32_t, 256> ByteTable(F f) {
  std::array<int32_t, 256> t{};
  for (int32_t v = 0; v <= 255; ++v) t[v] = f(v);
  return t;
}

std::array<double, 256> TwoAtanTable() {
  std::array<double, 256> t{};
  for (int32_t v = 0; v <= 255; ++v) t[v] = 2.0 * std::atan(static_cast<double>(v));
  return t;
}

}  // namespace

void FilterFreeze(PixelBuffer& buf, float k) {
  if (!buf.loaded()) return;
  const double kd = k;  // the float's exact value
  // Bounds of the working values from bytes: R ≤ rnd(|k| · 510), G ≤ rnd(|k| · (255 + R)),
  // B ≤ rnd(|k| · (255 + R + G)). For the program's factors (1.1, 1.5), and any other that
  // keeps them below 2^30, no step can leave 32 bits, so each is worked out directly.
  const double kAbs = std::fabs(kd);
  const double r1 = std::floor(kAbs * 510 + 1), g1 = std::floor(kAbs * (255 + r1) + 1);
  const double b1 = std::floor(kAbs * (255 + r1 + g1) + 1);
  if (b1 < 1073741824.0) {  // false for a NaN or infinite factor too
    ForEachWord<kWide>(buf, [kd](uint32_t px) {
      const int32_t b0 = px & 0xFF, g0 = (px >> 8) & 0xFF, r0 = (px >> 16) & 0xFF;
      const int32_t r = RndHalfEven(std::fabs(kd * (r0 - g0 - b0)));
      const int32_t g = RndHalfEven(std::fabs(kd * (g0 - b0 - r)));
      const int32_t b = RndHalfEven(std::fabs(kd * (b0 - r - g)));
      return (px & 0xFF000000u) | (Keep(r, r0) << 16) | (Keep(g, g0) << 8) | Keep(b, b0);
    });
    return;
  }
  // Larger factors: a step whose result leaves 32 bits fails and keeps its working value.
  ForEachPixel<kWide>(buf, [kd](int32_t& r, int32_t& g, int32_t& b) {
    FreezeStep(kd, static_cast<int64_t>(r) - g - b, r);
    FreezeStep(kd, static_cast<int64_t>(g) - b - r, g);
    FreezeStep(kd, static_cast<int64_t>(b) - r - g, b);
  });
}

void FilterAfrican(PixelBuffer& buf, int16_t d) {
  if (!buf.loaded()) return;
  // Steps with the products checked: one that passes 32 bits fails (only a divisor of 1 or
  // −1 gets there). With d = 0 the first step fails and R keeps its loaded value.
  auto steps = [d](int32_t& r, int32_t& g, int32_t& b) {
    if (d != 0) r = RndHalfEven(static_cast<double>(g * b) / d);
    ProductOver256(b, r, g);
    ProductOver256(r, g, b);
  };
  // The first step replaces R from G and B alone, so the pixel depends on G and B only;
  // except when d = 0, where every pixel runs its steps.
  ForEachPixelByPair(buf, kGreenBlue, kRedFree, steps, [d](uint32_t) { return d == 0; });
}

void FilterLiquid(PixelBuffer& buf) {
  const int32_t* t = SquareTable().data() + kSquareSpan;
  // R is replaced first from G and B: the pixel depends on G and B only.
  ForEachPixelByPair(
      buf, kGreenBlue, kRedFree,
      [t](int32_t& r, int32_t& g, int32_t& b) {
        r = t[g - b];
        g = t[r - b];
        b = t[r - g];
      },
      kNeverReadsFree);
}

void FilterYellow(PixelBuffer& buf) {
  const int32_t* t = SquareTable().data() + kSquareSpan;
  // B is replaced first from G and R: the pixel depends on R and G only.
  ForEachPixelByPair(
      buf, kRedGreen, kBlueFree,
      [t](int32_t& r, int32_t& g, int32_t& b) {
        b = t[g - r];
        r = t[g - b];
        g = t[b + r];
      },
      kNeverReadsFree);
}

void FilterDarkMoon(PixelBuffer& buf) {
  ForEachPixel(buf, [](int32_t& r, int32_t& g, int32_t& b) {
    r = std::abs(r - 64);
    g = std::abs(r - 64);
    b = std::abs(r - 64);
  });
}

void FilterTotEclipse(PixelBuffer& buf) {
  ForEachPixel(buf, [](int32_t& r, int32_t& g, int32_t& b) {
    r = std::abs(g - 64);
    g = std::abs(g - 64);
    b = std::abs(g - 64);
  });
}

void FilterUnreal(PixelBuffer& buf) {
  if (!buf.loaded()) return;
  const std::vector<uint8_t> table = UnrealTable();
  const uint8_t* t = table.data();
  // Every working value stays a byte: a computed one lies within 20…145, a failed step
  // keeps the loaded byte.
  auto steps = [t](int32_t& r, int32_t& g, int32_t& b) {
    int32_t v = t[g * 256 + b];
    r = v != kDivisionFails ? v : r;
    v = t[r * 256 + b];
    g = v != kDivisionFails ? v : g;
    v = t[r * 256 + g];
    b = v != kDivisionFails ? v : b;
  };
  // With B ≠ 0 the first step replaces R from G and B, so the pixel depends on G and B only;
  // a pixel with B = 0 keeps its red for the later steps and runs them itself.
  ForEachPixelByPair(buf, kGreenBlue, kRedFree, steps, [](uint32_t key) { return (key & 0xFFu) == 0; });
}

void FilterPurpleRain(PixelBuffer& buf) {
  ForEachPixel<kWide>(buf, [](int32_t& r, int32_t& g, int32_t& b) {
    r = Half(r + 2 * g);  // rnd(R / 2 + G)
    g = Half(g + 2 * b);
    b = Half(b + 2 * r);
  });
}

void FilterSpooky(PixelBuffer& buf) {
  ForEachPixel(buf, [](int32_t& r, int32_t& g, int32_t& b) {
    g = Half(g + 2 * r);  // rnd(G / 2 + R)
    b = Half(b + 2 * r);
  });
}

void FilterFlame(PixelBuffer& buf) {
  ForEachPixel<kWide>(buf, [](int32_t& r, int32_t& g, int32_t& b) {
    const int32_t m = ThirdOf(r + g + b);
    if (r > b) {
      r = r + m;
      b = std::abs(b - m);
    }
  });
}

void FilterAquarel(PixelBuffer& buf) {
  // Per byte v of the word: all three below 128 when no bit 7 is set, and then each doubles
  // without a carry; otherwise each becomes rnd(v / 2) = (v >> 1) + (bit 0 and bit 1 of v).
  ForEachWord(buf, [](uint32_t px) {
    const uint32_t doubled = px + (px & 0x00FFFFFFu);
    const uint32_t q = (px >> 1) & 0x007F7F7Fu;
    const uint32_t halved = (px & 0xFF000000u) | (q + (px & q & 0x00010101u));
    return (px & 0x00808080u) == 0 ? doubled : halved;
  });
}

void FilterMix(PixelBuffer& buf, int16_t mode) {
  if (!buf.loaded()) return;
  switch (mode) {
    case 0: {
      const auto twoAtan = TwoAtanTable();
      ForEachPixel<kWide>(buf, [&twoAtan](int32_t& r, int32_t& g, int32_t& b) {
        g = Half(r + g);
        r = g;
        b = RndHalfEven(twoAtan[g] * b);
      });
      break;
    }
    case 1:
      ForEachPixel<kWide>(buf, [](int32_t& r, int32_t& g, int32_t&) {
        g = Half(r + g);
        r = g;
      });
      break;
    case 2:
      ForEachPixel<kWide>(buf, [](int32_t& r, int32_t&, int32_t& b) {
        r = Half(r + b);
        b = r;
      });
      break;
    case 3:
      ForEachPixel<kWide>(buf, [](int32_t&, int32_t& g, int32_t& b) {
        g = Half(g + b);
        b = g;
      });
      break;
    case 4: {
      const auto twoAtan = TwoAtanTable();
      ForEachPixel<kWide>(buf, [&twoAtan](int32_t& r, int32_t& g, int32_t& b) {
        g = Half(b + g);
        b = g;
        r = RndHalfEven(twoAtan[g] * r);
      });
      break;
    }
    case 5: {
      const auto twoAtan = TwoAtanTable();
      ForEachPixel<kWide>(buf, [&twoAtan](int32_t& r, int32_t& g, int32_t& b) {
        b = Half(b + r);
        r = b;
        g = RndHalfEven(twoAtan[r] * g);
      });
      break;
    }
    case 6: {
      const auto t = ByteTable([](int32_t v) { return RndHalfEven(std::sin(static_cast<double>(v)) * v); });
      ForEachPixel<kWide>(buf, [&t](int32_t& r, int32_t& g, int32_t& b) {
        b = t[b];
        r = t[r];
        g = t[g];
      });
      break;
    }
    case 7:
      ForEachPixel<kWide>(buf, [](int32_t& r, int32_t& g, int32_t& b) {
        // abs(NOT s) = s + 1 for the non-negative sums met here.
        const int32_t m = TwelfthOf(r + g + b);
        b = g + m + 1;
        r = b + m + 1;
        g = r + m + 1;
      });
      break;
    case 8:
      ForEachPixel<kWide>(buf, [](int32_t& r, int32_t& g, int32_t& b) {
        b = g;
        g = r;
      });
      break;
    case 9:
      ForEachPixel<kWide>(buf, [](int32_t& r, int32_t& g, int32_t& b) {
        r = Half(r);
        b = Half(g);
        g = r;
      });
      break;
    case 10:
      ForEachPixel<kWide>(buf, [](int32_t& r, int32_t& g, int32_t& b) {
        b = Half(g);
        g = Half(r);
      });
      break;
    case 11: {
      const auto t = ByteTable(
          [](int32_t v) { return RndHalfEven(std::fabs(64.0 * std::sin(static_cast<double>(v))) + v); });
      ForEachPixel<kWide>(buf, [&t](int32_t& r, int32_t& g, int32_t& b) {
        r = t[r];
        g = t[g];
        b = t[b];
      });
      break;
    }
    default:
      // No step: every pixel is stored back as it was loaded.
      break;
  }
}

void FilterErode(PixelBuffer& buf, int16_t n) {
  // A byte widened to 16 bits, xor n, absolute value of the 16-bit result. With n in 0…255
  // (the program passes 30) that is the byte xor n, so the three bytes of a pixel change
  // together in one word operation.
  if (n >= 0 && n <= 255) {
    const uint32_t mask = static_cast<uint32_t>(n) * 0x00010101u;
    ForEachWord(buf, [mask](uint32_t px) { return px ^ mask; });
    return;
  }
  // Any other n, from a table of the 256 bytes. The one overflow (|-32768|) gives 32768
  // here, which is not stored: the byte keeps its value, as whenever a step fails.
  std::array<int32_t, 256> t{};
  for (int32_t v = 0; v <= 255; ++v) t[v] = std::abs(static_cast<int32_t>(static_cast<int16_t>(v ^ n)));
  ForEachPixel(buf, [&t](int32_t& r, int32_t& g, int32_t& b) {
    r = t[r];
    g = t[g];
    b = t[b];
  });
}

}  // namespace tw::effects
