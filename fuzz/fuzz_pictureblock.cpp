// The picture block's header on arbitrary bytes (counts and sizes that lie,
// truncation): a block is accepted only when its bytes hold exactly what the
// header promises, and every picture of it can be copied out.
#include "fuzz/properties.h"
#include "numerology/arcanum.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const arcanum::PictureBlock block = arcanum::readPictureBlock(bytes);
    if (!block.isValid()) {
        std::vector<quint32> none(1);
        FUZZ_CHECK(!arcanum::copyPicture(block, 0, none.data()));
        return 0;
    }
    FUZZ_CHECK(block.count > 0 && block.width > 0 && block.height > 0);
    FUZZ_CHECK(14 + qint64(block.count) * block.pictureBytes() == qint64(size));
    FUZZ_CHECK(block.pixels == data + 14);
    std::vector<quint32> picture(size_t(block.width) * size_t(block.height));
    for (int index : {0, block.count - 1})
        FUZZ_CHECK(arcanum::copyPicture(block, index, picture.data()));
    FUZZ_CHECK(!arcanum::copyPicture(block, block.count, picture.data()));
    FUZZ_CHECK(!arcanum::copyPicture(block, -1, picture.data()));
    return 0;
}
