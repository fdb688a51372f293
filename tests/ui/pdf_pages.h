// What a test reads back from a PDF file the printer wrote: its pages and
// the size of each (the media box, in points). The printer writes plain
// object dictionaries, so no stream needs inflating.
#pragma once

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace pdf_test {

struct PageBox {
  double width = 0, height = 0;
};

inline std::vector<PageBox> ReadPdfPages(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<PageBox> pages;
  for (std::size_t at = bytes.find("/Type /Page"); at != std::string::npos; at = bytes.find("/Type /Page", at + 1)) {
    if (bytes.compare(at, 12, "/Type /Pages") == 0) continue;
    const std::size_t end = bytes.find(">>", at);
    const std::size_t start = bytes.rfind("<<", at);
    const std::string dict = bytes.substr(start, end - start);
    const std::size_t box = dict.find("/MediaBox");
    PageBox page;
    if (box != std::string::npos) {
      std::istringstream numbers(dict.substr(dict.find('[', box) + 1));
      double x0 = 0, y0 = 0;
      numbers >> x0 >> y0 >> page.width >> page.height;
    }
    pages.push_back(page);
  }
  return pages;
}

// The size of a paper in points.
inline PageBox PaperPoints(double widthMm, double heightMm) { return {widthMm / 25.4 * 72, heightMm / 25.4 * 72}; }

}  // namespace pdf_test
