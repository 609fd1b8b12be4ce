# Writes the icon sheet's PNG bytes as a C++ array: cmake -DINPUT=... -DOUTPUT=... -P this.
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){24})" "\\1\n    " bytes "${bytes}")
file(WRITE "${OUTPUT}" "// Made at build time from assets/Icons.png.
#include \"cli/IconSheetPng.h\"

namespace norvik {

namespace {

const std::uint8_t Bytes[] = {
    ${bytes}
};

} // namespace

const std::span<const std::uint8_t> IconSheetPng{Bytes};

} // namespace norvik
")
