/*
 * Chooses a reader by the bytes and passes its reason on. MIDI and zip are tested first, by how
 * the bytes begin; what is left goes to the MusicXML reader, as does the XML unpacked from a zip.
 * Read puts the path in front of the reason from Parse.
 */
#include "TuneFile.h"

#include "MidiReader.h"
#include "MusicXmlReader.h"
#include "MxlArchive.h"
#include "WholeFile.h"

bool TuneFile::Parse(const std::string& bytes, int verse, Tune& tune, std::string& error) {
    if (MidiReader::Looks(bytes)) {
        if (verse != 1) {
            error = "a MIDI file has one verse of words, not a verse " + std::to_string(verse);
            return false;
        }
        return MidiReader::Read(bytes, tune, error);
    }
    if (MxlArchive::Looks(bytes)) {
        std::string xml;
        return MxlArchive::RootFile(bytes, xml, error) && MusicXmlReader::Read(xml, verse, tune, error);
    }
    // A '<' anywhere is enough to try the score reader, which then gives its own reason for
    // refusing.
    if (bytes.find('<') == std::string::npos) {
        error = "it is neither a MusicXML score nor a MIDI file";
        return false;
    }
    return MusicXmlReader::Read(bytes, verse, tune, error);
}

bool TuneFile::Read(const std::string& path, int verse, Tune& tune, std::string& error) {
    std::string bytes, why;
    if (!WholeFile::Read(path, bytes, why, kLimit)) {
        error = "cannot read " + path + ": " + why;
        return false;
    }
    if (!Parse(bytes, verse, tune, why)) {
        error = path + " is not a tune we can read: " + why;
        return false;
    }
    return true;
}
