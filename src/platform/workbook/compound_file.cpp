#include "platform/workbook/compound_file.h"

// GLib has members with the name of this Qt keyword.
#undef signals
#include <gsf/gsf.h>

#include <memory>

namespace workbook {
namespace {

template <class T>
using Owned = std::unique_ptr<T, decltype([](gpointer object) { g_object_unref(object); })>;

void startLibrary() {
    [[maybe_unused]] static const bool started = [] {
        gsf_init();
        // A damaged file is reported to the user; the library need not complain on the console too.
        for (const char* domain : {"libgsf", "libgsf:msole"})
            g_log_set_handler(
                domain, G_LOG_LEVEL_MASK, [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
        return true;
    }();
}

const guint8* bytesOf(const QByteArray& data) {
    return reinterpret_cast<const guint8*>(data.constData());
}

} // namespace

QByteArray packRecords(QByteArray records) {
    // A shorter stream would go into the container's small-block store, which some readers get wrong.
    constexpr qsizetype smallestOrdinaryStream = 4096;
    records = records.leftJustified(smallestOrdinaryStream, '\0');
    startLibrary();
    const Owned<GsfOutput> memory(gsf_output_memory_new());
    const Owned<GsfOutfile> container(gsf_outfile_msole_new(memory.get()));
    const Owned<GsfOutput> stream(gsf_outfile_new_child(container.get(), "Workbook", FALSE));
    gsf_output_write(stream.get(), records.size(), bytesOf(records));
    gsf_output_close(stream.get());
    gsf_output_close(GSF_OUTPUT(container.get()));
    return {reinterpret_cast<const char*>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()))),
            gsf_output_size(memory.get())};
}

bool isCompoundFile(const QByteArray& file) {
    return file.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}

std::optional<QByteArray> unpackRecords(const QByteArray& file) {
    startLibrary();
    const Owned<GsfInput> memory(gsf_input_memory_new(bytesOf(file), file.size(), FALSE));
    const Owned<GsfInfile> container(gsf_infile_msole_new(memory.get(), nullptr));
    if (!container)
        return std::nullopt;

    Owned<GsfInput> stream(gsf_infile_child_by_name(container.get(), "Workbook"));
    if (!stream)
        stream.reset(gsf_infile_child_by_name(container.get(), "Book")); // Excel 5 and 95
    if (!stream || gsf_input_size(stream.get()) > file.size())
        return std::nullopt;

    QByteArray records(gsf_input_size(stream.get()), Qt::Uninitialized);
    if (!gsf_input_read(stream.get(), records.size(), reinterpret_cast<guint8*>(records.data())))
        return std::nullopt;
    return records;
}

} // namespace workbook
