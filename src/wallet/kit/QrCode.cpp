#include "wallet/kit/QrCode.h"

#include <qrencode.h>

#include <memory>
#include <stdexcept>

namespace Brackenvow::Wallet
{

QrCode::QrCode(const std::string& text)
{
    // A screen is never torn or stained, so the least error correction, which gives the largest squares.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_L),
                                                               QRcode_free);
    if (!code)
        throw std::invalid_argument("The text does not fit a QR code.");
    _side = code->width;
    for (int square = 0; square < _side * _side; ++square)
        _isDark.push_back(code->data[square] & 1);
}

} // namespace Brackenvow::Wallet
