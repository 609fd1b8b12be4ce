/*
 * Turns the bytes of a record into numbers and character arrays and back. Reader and writer each
 * hold one pointer, which every call moves past the bytes it handled, so fields must be read in
 * the order and sizes in which they were written.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace norvik {

// Little-endian 16-bit words and byte arrays at a moving position in a record buffer.
// The callers size the buffers; these never check bounds.
class WordReader {
public:
    explicit WordReader(const std::uint8_t* data) : at_(data) { }

    std::uint16_t Unsigned()
    {
        // Joined byte by byte, so the host's own byte order doesn't matter: 0x34 0x12 gives
        // 0x1234.
        const auto value = static_cast<std::uint16_t>(at_[0] | (at_[1] << 8));
        at_ += 2;
        return value;
    }
    std::int16_t Signed() { return static_cast<std::int16_t>(Unsigned()); }

    template <std::size_t N> void Bytes(std::array<char, N>& out) { Copy(out.data(), N); }
    template <std::size_t N> void Bytes(std::array<std::uint8_t, N>& out) { Copy(out.data(), N); }

private:
    void Copy(void* out, std::size_t count)
    {
        std::memcpy(out, at_, count);
        at_ += count;
    }
    const std::uint8_t* at_;
};

class WordWriter {
public:
    explicit WordWriter(std::uint8_t* data) : at_(data) { }

    void Word(std::uint16_t value)
    {
        at_[0] = static_cast<std::uint8_t>(value & 0xFF);
        at_[1] = static_cast<std::uint8_t>(value >> 8);
        at_ += 2;
    }
    // The cast keeps the bit pattern: -2 goes out as FE FF, which Signed turns back into -2.
    void Word(std::int16_t value) { Word(static_cast<std::uint16_t>(value)); }

    template <std::size_t N> void Bytes(const std::array<char, N>& in) { Copy(in.data(), N); }
    template <std::size_t N> void Bytes(const std::array<std::uint8_t, N>& in) { Copy(in.data(), N); }

private:
    void Copy(const void* in, std::size_t count)
    {
        std::memcpy(at_, in, count);
        at_ += count;
    }
    std::uint8_t* at_;
};

} // namespace norvik
