// Stands in for the game: writes the directory it runs in and whether it was asked to show
// maximised to "standin-report.txt" in that directory, then ends.
#include <cstdlib>
#include <filesystem>
#include <fstream>

int main()
{
    namespace fs = std::filesystem;
    const fs::path here = fs::current_path();
    const char *maximised = std::getenv("MARBELIO_SHOW_MAXIMIZED");
    {
        std::ofstream out(here / "standin-report.tmp", std::ios::binary | std::ios::trunc);
        out << here.generic_string() << '\n' << (maximised ? maximised : "") << '\n';
    }
    // Renamed into place so that a reader never sees half a report.
    fs::rename(here / "standin-report.tmp", here / "standin-report.txt");
    return 0;
}
