#pragma once

#include "shared-data/records/Record.h"

namespace Brackenvow
{

/// A picture to upload.
struct ImageEditDto
{
    NullableString Base64;
    NullableString Extension;
};
BRACKENVOW_RECORD(ImageEditDto, "Image", (), (Base64, Extension))

} // namespace Brackenvow
