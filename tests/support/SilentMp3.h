#pragma once

#include <string>

namespace veyra::testing {

/// The bytes of an MP3 file that holds a quarter of a second of silence.
inline std::string silentMp3() {
    // The header of a frame of 128 kbit/s at 44.1 kHz, which is 417 bytes long.
    std::string frame = "\xFF\xFB\x90";
    frame.resize(417);
    std::string file;
    for (int i = 0; i < 10; ++i) file += frame;
    return file;
}

}
