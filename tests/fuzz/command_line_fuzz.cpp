// The ANSI command line any caller can pass.
#include "app/launch.h"
#include "settings/logon_task.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string line(reinterpret_cast<const char*>(data), size);  // up to the first NUL counts
    const char* full = line.c_str();
    const char* args = ArgumentsOf(full);
    if (args < full || args > full + std::char_traits<char>::length(full))
        std::abort();
    const LaunchCommand command = ClassifyCommandLine(args);
    const char* first = args;
    while (*first == ' ' || *first == '\t')
        ++first;
    const bool consistent = command == LaunchCommand::CloseOnly      ? *first == 'x'
                            : command == LaunchCommand::ShowSettings ? *first == 'c'
                                                                     : *first != 'x' && *first != 'c';
    if (!consistent)
        std::abort();
    // The choice an elevated copy carries out is read only from its own word.
    StartChoice choice = {};
    if (ReadStartChoiceArgument(args, choice) && command != LaunchCommand::StartChoice)
        std::abort();
    return 0;
}
