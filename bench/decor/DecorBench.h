#pragma once
// The program's main window started once for the decoration benchmarks, with a picture of the
// chosen size on the main layer: 0 the main layer's own 870 x 581, 1 a 4000 x 3000 layer.
#include <benchmark/benchmark.h>

#include <QImage>

#include "app/CDC1.h"
#include "platform/forms/Form.h"

namespace twbench {

// A picture with every byte varying.
QImage Picture(int w, int h);
// Starts the program (once) and puts a fresh picture of the chosen size on the main layer.
tw::forms::PictureBox& LayerForBench(int size);
// Shows a decoration dialog as its menu command does, without a loop of its own.
void ShowForBench(tw::forms::Form& dialog);
void HideForBench(tw::forms::Form& dialog);

}  // namespace twbench
