// SheetPrinter: prints a PDF by handing it to the print spooler's `lp`
// command (CUPS), which every desktop with a printer has. Waits for `lp`
// to take the file; its own complaint becomes the error.
#ifndef QUORVA_SHEETPRINTER_H
#define QUORVA_SHEETPRINTER_H

#include <string>

class SheetPrinter {
public:
    // `command` is looked up on PATH, as the shell would.
    explicit SheetPrinter(std::string command = "lp") : mCommand(std::move(command)) {}

    // Sends the PDF bytes to the default printer as a job named `title`.
    // False with the reason in `error` (no `lp`, no printer, the spooler refused).
    bool Print(const std::string& pdf, const std::string& title, std::string& error) const;

private:
    std::string mCommand;
};

#endif
