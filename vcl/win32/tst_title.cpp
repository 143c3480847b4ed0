#include "Title.h"

#include "Scenarios.h"
#include "Utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Title, FromTheProgramFileName)
{
    for (const scenarios::TitleRow &row : scenarios::titles) {
        if (!(row.platforms & scenarios::onWindows))
            continue;
        const std::u16string path = core::fromUtf8(row.path), title = core::fromUtf8(row.title);
        SCOPED_TRACE(testing::Message() << "row " << (&row - scenarios::titles));
        EXPECT_EQ(win32::titleFromFileName(std::wstring(path.begin(), path.end())),
                  std::wstring(title.begin(), title.end()));
    }
}

} // namespace
