// One run of the host program: the part opened, the add-in loaded, its
// dialog played, OK pressed, the result checked and written.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "options.h"

namespace clampwright {

// Where the program finds what it ships with.
struct Installation {
  // The folder that holds AddIns/Clampwright/.
  std::filesystem::path hostFolder;
  std::filesystem::path addinModule;
  std::filesystem::path samplePart;
  std::filesystem::path sampleDialog;
};

// The files every successful run writes, in the order they are listed.
extern const std::vector<std::string> kOutputFiles;

// Prints the faces of the chosen body. Throws RunError.
void listPartFaces(const Options& options, const Installation& installation, std::ostream& out);

// Runs the whole job in the working directory, which is where the add-in
// writes its log and the program its files. Progress, status texts and the
// summary go to out. Throws RunError.
void runJob(const Options& options, const Installation& installation, std::ostream& out);

}  // namespace clampwright
