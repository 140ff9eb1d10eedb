/*
 * Turns a title row and a grid of cells into one HTML table of Windows-1252 bytes, either returned
 * whole or streamed into a file. produceSheet sends everything through a SheetOutput, which keeps
 * its bytes when it has no sink and otherwise hands them on in pieces of about one megabyte. Large
 * grids marked concurrent are cut into blocks, each encoded by its own task into a private output
 * without a sink and joined in row order. A failed write is remembered in the output and makes the
 * export return false.
 */
#include "core/spreadsheet.h"

#include "core/cp1252.h"
#include "core/text.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <future>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr std::string_view kHead =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
    "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml>"
    "<x:ExcelWorkbook>"
    "<x:ExcelWorksheets>"
    "<x:ExcelWorksheet>"
    "<x:Name>";

// Ends with the opening tag of the title row, which produceSheet closes after the last title.
constexpr std::string_view kAfterSheetName = "</x:Name>"
                                             "<x:WorksheetOptions>"
                                             "<x:Selected/>"
                                             "<x:Panes>"
                                             "<x:Pane>"
                                             "<x:Number>1</x:Number>"
                                             "<x:ActiveRow>3</x:ActiveRow>"
                                             "</x:Pane>"
                                             "</x:Panes>"
                                             "<x:ProtectContents>False</x:ProtectContents>"
                                             "<x:ProtectObjects>False</x:ProtectObjects>"
                                             "<x:ProtectScenarios>False</x:ProtectScenarios>"
                                             "</x:WorksheetOptions>"
                                             "</x:ExcelWorksheet>"
                                             "</x:ExcelWorksheets>"
                                             "</x:ExcelWorkbook>"
                                             "</xml><![endif]-->"
                                             "</head>"
                                             "<body>"
                                             "<table x:str>"
                                             "<tr>";

constexpr std::string_view kTitleCellStart = "<td style=\"text-align: left; font-weight: bold;\" width=";
constexpr std::string_view kCellStart = "<td style=\"text-align: left;\">";
constexpr std::string_view kCellEnd = "</td>";
constexpr std::string_view kRowStart = "<tr>";
constexpr std::string_view kRowEnd = "</tr>";
constexpr std::string_view kTail = "</table>"
                                   "</body>"
                                   "</html>";

// The bytes of U+0080 to U+00FF, taken once from the code page conversion: most accented letters
// are among them, and converting a cell at a time would cost an allocation per cell.
const std::array<char, 128>& latinBytes() {
    // A function-local static is initialised once even when several block tasks arrive together,
    // and is only read afterwards. Entry i belongs to code 0x80 + i, so U+00E9 is found at index
    // 105.
    static const std::array<char, 128> bytes = [] {
        std::array<char, 128> table{};
        for (int i = 0; i < 128; ++i)
            table[std::size_t(i)] = toCp1252(QString(QChar(char16_t(0x80 + i)))).at(0);
        return table;
    }();
    return bytes;
}

// Copies the leading characters that go into the file as they are (ASCII but the three mark-up
// characters), one byte each, and returns how many. Most of an export is such text.
qsizetype copyPlainRun(const char16_t* in, qsizetype size, char* out) {
    qsizetype done = 0;
#if defined(__SSE2__)
    // True when at least one of the eight characters needs encode(): the first step marks codes of
    // 0x80 and up, the next three the mark-up characters.
    const auto special = [](__m128i chars) {
        __m128i found = _mm_andnot_si128(
            _mm_cmpeq_epi16(_mm_and_si128(chars, _mm_set1_epi16(short(0xFF80))), _mm_setzero_si128()),
            _mm_set1_epi16(-1));
        found = _mm_or_si128(found, _mm_cmpeq_epi16(chars, _mm_set1_epi16('&')));
        found = _mm_or_si128(found, _mm_cmpeq_epi16(chars, _mm_set1_epi16('<')));
        found = _mm_or_si128(found, _mm_cmpeq_epi16(chars, _mm_set1_epi16('>')));
        return _mm_movemask_epi8(found) != 0;
    };
    // Packing saturates at 255, which changes nothing here because special() has ruled out every
    // code above 0x7F.
    const auto copy8 = [](__m128i chars, char* to) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(to), _mm_packus_epi16(chars, chars));
    };
    for (; done + 8 <= size; done += 8) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + done));
        if (special(chars))
            break;
        copy8(chars, out + done);
    }
    // The last few characters: the last eight again, overlapping what is copied already.
    if (done < size && size >= 8 && done + 8 > size) {
        // With 13 characters the loop above leaves done at 8; this block covers characters 5 to 12
        // and writes 5 to 7 again with the same bytes.
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + size - 8));
        if (!special(chars)) {
            copy8(chars, out + size - 8);
            return size;
        }
    }
#endif
    // Takes texts shorter than eight characters and the plain characters in front of a special
    // one. The count is 0 when the first character is special.
    for (; done < size; ++done) {
        const char16_t code = in[done];
        if (code >= 0x80 || code == '&' || code == '<' || code == '>')
            break;
        out[done] = char(code);
    }
    return done;
}

// Collects the file's bytes and hands them on in large pieces, so that a file of any size is
// written with few system calls and never held whole in memory.
class SheetOutput {
public:
    using Sink = std::function<bool(const char* bytes, qsizetype size)>;
    static constexpr std::size_t kPieceSize = 1 << 20;

    // The 64 KiB beyond the piece size let a row that crosses the threshold usually fit without
    // the buffer growing. Without a sink the output only collects.
    explicit SheetOutput(Sink sink = {}) : m_sink(std::move(sink)), m_latin(latinBytes().data()) {
        m_buffer.resize(kPieceSize + 64 * 1024);
    }

    void put(std::string_view text) {
        ensure(text.size());
        copy(text);
    }

    // What goes before the text, the text trimmed, in Windows-1252 and with the three mark-up
    // characters as entities, and what goes after it.
    void putCell(std::string_view before, QStringView text, std::string_view after) {
        // Only the two end characters are tested, so a cell that is already trimmed costs no copy.
        // The inner call goes no deeper, since trimmed text is empty or has no blank at either
        // end.
        if (!text.isEmpty() && (text.front().unicode() <= 32 || text.back().unicode() <= 32)) {
            const QString trimmed = trimText(text.toString());
            putCell(before, trimmed, after);
            return;
        }
        // Every character may become an entity of five bytes.
        ensure(before.size() + 5 * std::size_t(text.size()) + after.size());
        copy(before);
        encode(text);
        copy(after);
    }

    // Passes the collected bytes on when enough have gathered; false once a write has failed.
    bool pass() {
        if (!m_sink || m_used < kPieceSize)
            return m_ok;
        return flush();
    }

    bool flush() {
        if (!m_sink)
            return m_ok;
        // After a failure the sink is not called again, and the bytes gathered since are dropped.
        if (m_ok && m_used > 0)
            m_ok = m_sink(m_buffer.data(), qsizetype(m_used));
        m_used = 0;
        return m_ok;
    }

    QByteArray take() const { return QByteArray(m_buffer.data(), qsizetype(m_used)); }

    std::vector<char> takeBuffer() {
        m_buffer.resize(m_used);
        m_used = 0;
        return std::move(m_buffer);
    }

    // Bytes produced elsewhere, after everything collected so far.
    bool putBlock(const std::vector<char>& bytes) {
        if (!m_sink) {
            ensure(bytes.size());
            copy(std::string_view(bytes.data(), bytes.size()));
            return m_ok;
        }
        // The collected bytes must leave first, or the block would overtake them in the file. The
        // block itself goes to the sink without a copy into the buffer.
        if (flush() && !bytes.empty())
            m_ok = m_sink(bytes.data(), qsizetype(bytes.size()));
        return m_ok;
    }

private:
    // m_used never exceeds the buffer's size, so the subtraction cannot wrap. Doubling keeps
    // reallocations few: the first growth goes from 1,114,112 to 2,228,224 bytes, or to the needed
    // size when that is larger.
    void ensure(std::size_t size) {
        if (size > m_buffer.size() - m_used)
            m_buffer.resize(std::max(m_buffer.size() * 2, m_used + size));
    }

    void copy(std::string_view text) {
        // An empty view may hold a null pointer, like the one produceSheet passes before the sheet
        // name, and memcpy must not be given one.
        if (text.empty())
            return;
        std::memcpy(m_buffer.data() + m_used, text.data(), text.size());
        m_used += text.size();
    }

    // Writes without checking for room: the caller must have ensured five bytes per UTF-16 unit.
    // "A&B" becomes a run of one byte, an entity of five and another run of one, seven bytes in
    // all.
    void encode(QStringView text) {
        char* const start = m_buffer.data() + m_used;
        char* out = start;
        const char16_t* in = text.utf16();
        const char16_t* const end = in + text.size();
        while (in < end) {
            const qsizetype plain = copyPlainRun(in, end - in, out);
            in += plain;
            out += plain;
            if (in == end)
                break;
            // copyPlainRun stopped at this unit, so it is a mark-up character or at least 0x80;
            // the table index in the default case relies on that.
            const char16_t code = *in++;
            switch (code) {
            case '&':
                std::memcpy(out, "&amp;", 5);
                out += 5;
                break;
            case '<':
                std::memcpy(out, "&lt;", 4);
                out += 4;
                break;
            case '>':
                std::memcpy(out, "&gt;", 4);
                out += 4;
                break;
            default:
                // A character beyond the first 65,536 is one "?", as in the records.
                if (QChar::isHighSurrogate(code) && in < end && QChar::isLowSurrogate(*in))
                    ++in;
                *out++ = code <= 0xFF ? m_latin[code - 0x80] : toCp1252(QString(QChar(code))).at(0);
            }
        }
        m_used += std::size_t(out - start);
    }

    Sink m_sink;
    const char* m_latin;
    // The vector's size is the room available; only the first m_used bytes are content.
    std::vector<char> m_buffer;
    std::size_t m_used = 0;
    bool m_ok = true;
};

void produceRows(SheetOutput& out, const SheetRows& rows, int first, int last, int columnCount) {
    for (int row = first; row < last; ++row) {
        out.put(kRowStart);
        for (int column = 0; column < columnCount; ++column)
            out.putCell(kCellStart, rows.cell(row, column), kCellEnd);
        out.put(kRowEnd);
    }
}

constexpr int kBlockRows = 512;

// Large grids: blocks of rows are produced on several threads while the finished blocks go out in
// order, so that an export of 100,000 customers costs little more than writing its bytes.
bool produceRowsConcurrently(SheetOutput& out, const SheetRows& rows, int columnCount) {
    // hardware_concurrency() returns 0 when the number is unknown; the clamp then gives one
    // worker.
    const int workers = std::clamp(int(std::thread::hardware_concurrency()), 1, 8);
    // Rounds up: 1,000 rows make 2 blocks, rows 0 to 511 and 512 to 999.
    const int blocks = (rows.count + kBlockRows - 1) / kBlockRows;
    // The async policy starts the task at once instead of deferring it to get(). Capturing rows by
    // reference holds because each future is waited for before the function returns.
    const auto launch = [&rows, columnCount](int block) {
        return std::async(std::launch::async, [&rows, columnCount, block] {
            SheetOutput part;
            const int first = block * kBlockRows;
            produceRows(part, rows, first, std::min(rows.count, first + kBlockRows), columnCount);
            return part.takeBuffer();
        });
    };
    std::deque<std::future<std::vector<char>>> pending;
    int next = 0;
    // The queue limit bounds the memory: with 8 workers at most 16 blocks, 8,192 rows, are queued
    // at a time.
    while (next < blocks && int(pending.size()) < 2 * workers)
        pending.push_back(launch(next++));
    bool ok = true;
    while (!pending.empty()) {
        // Waits for the oldest block even when a later one is ready, which keeps the rows in
        // order.
        const std::vector<char> block = pending.front().get();
        pending.pop_front();
        // After a failed write no further block is written or launched, but those already running
        // are still waited for.
        ok = ok && out.putBlock(block);
        if (ok && next < blocks)
            pending.push_back(launch(next++));
    }
    return ok;
}

bool produceSheet(SheetOutput& out, const QString& sheetName, const std::vector<SheetColumn>& columns,
                  const SheetRows& rows) {
    out.put(kHead);
    out.putCell({}, sheetName, kAfterSheetName);
    for (const SheetColumn& column : columns) {
        const std::string before = std::string(kTitleCellStart) + std::to_string(column.width) + ">";
        out.putCell(before, column.title, kCellEnd);
    }
    out.put(kRowEnd);
    const int columnCount = int(columns.size());
    if (rows.concurrent && rows.count > kBlockRows) {
        if (!produceRowsConcurrently(out, rows, columnCount))
            return false;
    } else {
        // One row at a time, so that pass() can empty the buffer between rows.
        for (int row = 0; row < rows.count; ++row) {
            produceRows(out, rows, row, row + 1, columnCount);
            if (!out.pass())
                return false;
        }
    }
    out.put(kTail);
    // What is left is usually below the threshold of pass() and would otherwise stay in the
    // buffer.
    return out.flush();
}

} // namespace

QByteArray buildSpreadsheet(const QString& sheetName, const std::vector<SheetColumn>& columns,
                            const SheetRows& rows) {
    SheetOutput out;
    produceSheet(out, sheetName, columns, rows);
    return out.take();
}

bool writeSpreadsheetFile(const QString& path, const QString& sheetName,
                          const std::vector<SheetColumn>& columns, const SheetRows& rows) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write counts as a failure, just like the -1 of an error. The file is declared before
    // the output, so it outlives the sink that refers to it.
    SheetOutput out([&file](const char* bytes, qsizetype size) { return file.write(bytes, size) == size; });
    bool written = produceSheet(out, sheetName, columns, rows);
    // flush() stands first so that it runs even after a failed production; QFile buffers its
    // writes, and an error may show only here.
    written = file.flush() && written;
    file.close();
    return written && file.error() == QFileDevice::NoError;
}
