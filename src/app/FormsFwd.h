#pragma once
// Every form of the program exists once, as one program-wide object per form class. Each
// accessor is defined beside its form and makes the form object on first call (the
// toolkit then loads it on first use).

namespace tw::app {
class CDC1;
CDC1& Cdc1();  // the main window
}  // namespace tw::app

namespace tw::text {
class CDC2;
class CDC9;
class CDC10;
CDC2& Cdc2();    // the text form
CDC9& Cdc9();    // the write-text dialog
CDC10& Cdc10();  // the font chooser
}  // namespace tw::text

namespace tw::decor {
class CDC3;
class CDC5;
class CDC7;
class CDC8;
CDC3& Cdc3();  // scaled copy
CDC5& Cdc5();  // multi-page decoration dialog
CDC7& Cdc7();  // borders
CDC8& Cdc8();  // paste picture and texture
}  // namespace tw::decor

namespace tw::patterns {
class Form2;
class Form15;
Form2& PatternForm();    // Form2, the pattern designer
Form15& RosetteForm();   // Form15, the rosettes
}  // namespace tw::patterns

namespace tw::capture {
class CaptureForm;
CaptureForm& Capture();  // the screen capture form
}  // namespace tw::capture
