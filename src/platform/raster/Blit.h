#pragma once
// Block transfers between device contexts (the destination's clip region applies). Source and
// destination may be the same image; overlapping areas copy as if from a snapshot.
// Rectangles are given as position and size in pixels; parts outside either image are skipped
// (a source pixel outside the source image leaves its destination pixel alone).
#include <cstdint>

#include "platform/raster/Dc.h"

namespace tw::raster {

// Copy with a ternary raster operation (rop3::SrcCopy, SrcAnd, SrcPaint, SrcInvert,
// NotSrcCopy, MergePaint, AndNotSrc, PatCopy, ... or any 32-bit code). The pattern is the
// destination's selected brush colour (solid). A width or height below 1 draws nothing.
bool BitBlt(Dc& dst, int x, int y, int width, int height, const Dc& src, int srcX, int srcY,
            std::uint32_t rop);

// Stretching copy of the source rectangle onto the destination rectangle with the raster
// operation, by the destination's stretch mode: Halftone averages the source pixels that fall
// on each destination pixel (area-weighted); the other modes take the nearest source pixel.
// A negative destination or source width (height) mirrors horizontally (vertically); the
// rectangle then extends left (up) from x (y), as in Windows GDI. Zero draws nothing.
bool StretchBlt(Dc& dst, int x, int y, int width, int height, const Dc& src, int srcX, int srcY,
                int srcWidth, int srcHeight, std::uint32_t rop);

// The 32-bit blend function: operation (bits 0..7, 0 = source over), flags (bits 8..15),
// SourceConstantAlpha (bits 16..23), alpha format (bits 24..31; ignored: no per-pixel alpha,
// the source's fourth byte is never read).
constexpr std::uint32_t MakeBlendFunction(int constantAlpha) {
  return std::uint32_t(constantAlpha & 0xFF) << 16;
}

// Constant-alpha blend: each channel becomes round((s * a + d * (255 - a)) / 255), so equal
// source and destination stay bit-identical. Stretches like StretchBlt (nearest pixel) when the
// sizes differ. Fails on negative sizes or a source rectangle outside the source image.
bool AlphaBlend(Dc& dst, int x, int y, int width, int height, const Dc& src, int srcX, int srcY,
                int srcWidth, int srcHeight, std::uint32_t blendFunction);

// Colour-keyed copy: source pixels whose colour (low 24 bits) equals `keyColor` leave the
// destination untouched; the others are copied. Stretches (nearest pixel) when sizes differ.
bool TransparentBlt(Dc& dst, int x, int y, int width, int height, const Dc& src, int srcX,
                    int srcY, int srcWidth, int srcHeight, Color keyColor);

}  // namespace tw::raster
