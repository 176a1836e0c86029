#pragma once
// Why a picture was not saved, worded one way wherever the program saves one: the run-time
// error the failed write stands for, as "错误号: " number, a line break, "错误描述: "
// description (the export's error box, the capture's save, the browser's "保存图片", the
// pattern designer's "保存图案" and the rosette form's "保存").
#include <QString>

#include "platform/codecs/Codecs.h"
#include "platform/core/Error.h"

namespace tw::document {

// The run-time error of a failed write: 7 out of memory for a picture too large to encode;
// a failure of the file system as it reported it (61 the disk is full, 70 the file, folder
// or disk is read-only, 75 the name is taken by a folder or too long, 76 the folder is
// missing, 57 any other), its description saying what happened; anything else 75.
VbError SaveError(const codecs::WriteResult& result);

// "错误号: " number, CR LF, "错误描述: " description.
QString SaveErrorLines(int number, const QString& description);

// The box of a picture file that was not saved: "图片文件未能保存:", CR LF, the file's
// path, two CR LF, then the error's lines.
QString PictureNotSavedPrompt(const QString& path, const codecs::WriteResult& result);

}  // namespace tw::document
