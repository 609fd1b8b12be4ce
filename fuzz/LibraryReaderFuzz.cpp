// Any bytes into the flight-group library reader: it must never crash, it keeps exactly
// the whole records and counts the bytes of a last, partial one, and the records it keeps
// must save back to the very bytes they came from. The file reader must agree with the
// in-memory decoder on every input.
#include "ScratchFile.h"

#include "library/FGLibraryFile.h"
#include "model/MissionFile.h"

#include <algorithm>
#include <span>

using namespace norvik;
using fuzzing::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzzing::ScratchFile scratch(".xfg");
    const std::string& path = scratch.Write(data, size);

    const LibraryRead decoded = DecodeLibrary(std::span(data, size));
    Require(!decoded.Error);
    Require(decoded.Entries.size() == size / FGRecordBytes);
    Require(decoded.PartialRecordBytes == size % FGRecordBytes);
    Require(!PartialRecordWarning(path, decoded) == (decoded.PartialRecordBytes == 0));

    const LibraryRead read = ReadLibraryFile(path);
    Require(!read.Error && read.Entries == decoded.Entries && read.PartialRecordBytes == decoded.PartialRecordBytes);

    const std::vector<std::uint8_t> saved = EncodeLibrary(decoded.Entries);
    Require(saved.size() == size - decoded.PartialRecordBytes);
    Require(std::equal(saved.begin(), saved.end(), data));
    Require(DecodeLibrary(saved).Entries == decoded.Entries);
    return 0;
}
