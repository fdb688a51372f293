// The lines the import tells the user when a run ends early, one function
// per case, for the message window (or, for the discard question, the
// yes/no window). Each returns the lines in order; texts are the program's.
// The failures of the data service end with what the service itself says
// about them (sys::JVLink::Explanation), within ten lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavrin {

// An open of the data service failed with result (stored: a stored spec,
// else a realtime one): the failure and its code, then the server-busy lines
// for -431..-411, or for a stored spec the service-key lines of -301, -302
// and -303.
std::vector<std::string> OpenFailureMessage(int result, bool stored);

// The download status failed with result: the failure and its code, then
// the server-busy lines for -502.
std::vector<std::string> StatusFailureMessage(int result);

// The service downloaded more files than it announced.
std::vector<std::string> TooManyFilesMessage();

// A file of the service could not be read, with result code, after the
// data were opened again: the import was stopped.
std::vector<std::string> ReadFailureMessage(int code);

// The disk filled up while the import wrote path: the import stopped, about
// neededMB more megabytes are needed, and it can go on where it stopped.
std::vector<std::string> DiskFullMessage(const std::string& path, std::uint64_t neededMB);

// A downloaded file could not be read and the service could not delete it.
// With askDiscard, the question whether to discard the downloaded data and
// set up again follows (after the service's words).
std::vector<std::string> BrokenDataMessage(bool askDiscard);

}  // namespace tavrin
