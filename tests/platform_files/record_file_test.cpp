// Record files: creation, 1-based records, float records, names with "\"
// and any letter case, immediate writes, deletion and file numbers.
#include <filesystem>

#include "platform/record_file.h"
#include "platform/record_file_name.h"
#include "platform/record_file_table.h"
#include "tests/platform_files/temp_folder.h"
#include "text/line_io.h"

namespace zv {
namespace {

using RecordFiles = TempFolderTest;

TEST_F(RecordFiles, OpenCreatesMissingFileAndAddressesBytesFromOne) {
  // Open with no further arguments creates a missing file. Records are numbered from 1 and are one
  // byte long by default.
  RecordFile file;
  ASSERT_TRUE(file.Open("eng_out_1.dat"));
  EXPECT_TRUE(std::filesystem::exists("eng_out_1.dat"));
  EXPECT_EQ(file.Length(), 0);
  EXPECT_EQ(file.Position(), 1);

  // Writing record 3 into an empty file fills records 1 and 2 with zero bytes. The position moves
  // to the record after the one written, 3 to 4.
  file.PutCharAt(3, 'c');  // the gap before it reads as zero bytes
  EXPECT_EQ(file.Position(), 4);
  file.PutCharAt(1, 'a');
  EXPECT_EQ(file.Length(), 3);
  EXPECT_EQ(Contents("eng_out_1.dat"), std::string("a\0c", 3));
  EXPECT_EQ(file.GetCharAt(1), 'a');
  EXPECT_EQ(file.GetByteAt(2), 0);
  // Reading moves the position too: after reading record 2 it is 3.
  EXPECT_EQ(file.Position(), 3);
  EXPECT_EQ(file.GetByteAt(9), 0);  // beyond the end
  EXPECT_EQ(file.Length(), 3);      // reading does not grow the file
}

// MustExist makes Open fail instead of creating the file.
TEST_F(RecordFiles, MustExistRefusesMissingFileNamingIt) {
  RecordFile file;
  EXPECT_FALSE(file.Open("menu_none.txw", 1, FileCreation::MustExist));
  EXPECT_FALSE(file.IsOpen());
  EXPECT_NE(file.Error().find("menu_none.txw"), std::string::npos) << file.Error();
  EXPECT_FALSE(std::filesystem::exists("menu_none.txw"));
}

// Two RecordFiles on one path: a write is visible to the other at once, without closing or
// flushing the writer.
TEST_F(RecordFiles, WritesReachTheFileAtOnceForOtherReaders) {
  RecordFile writer, reader;
  ASSERT_TRUE(writer.Open("eng_in_1.dat"));
  ASSERT_TRUE(reader.Open("eng_in_1.dat"));
  writer.PutCharAt(1, 'X');
  EXPECT_EQ(reader.GetCharAt(1), 'X');
  writer.Seek(2);
  // WriteLine ends the line with "\r\n" from the position; ReadLine gives the line back without
  // its end.
  WriteLine(writer, "O");
  reader.Seek(2);
  EXPECT_EQ(ReadLine(reader), "O");
  EXPECT_EQ(Contents("eng_in_1.dat"), "XO\r\n");
}

// With records of 4 bytes, record n covers bytes 4n-3 to 4n, and Length counts records, not bytes.
TEST_F(RecordFiles, SingleRecordsAreLittleEndianFloatsOfFourBytes) {
  RecordFile signal;
  ASSERT_TRUE(signal.Open("eng_io.dat", 4));
  EXPECT_EQ(signal.GetSingle(2), 0.0f);  // missing records read as 0
  signal.PutSingle(2, 1.0f);
  EXPECT_EQ(signal.Length(), 2);
  EXPECT_EQ(signal.Position(), 3);
  // Putting record 2 fills record 1 with zeros. Record 2 holds the four bytes of 1.0f with the low
  // byte first.
  EXPECT_EQ(Contents("eng_io.dat"), std::string("\0\0\0\0\0\0\x80\x3f", 8));
  signal.PutSingle(1, 43210.5f);
  // 43210.5 needs 17 significant bits, which fits a float exactly, so the exact comparison holds.
  EXPECT_EQ(signal.GetSingle(1), 43210.5f);
  EXPECT_EQ(signal.GetSingle(2), 1.0f);
}

TEST_F(RecordFiles, BackslashSeparatesFoldersAndLetterCaseIsIgnored) {
  std::filesystem::create_directory("engines");
  Create("menu_AdvancedWhiteEngineOptions.txw", "Menu\r\n");
  std::filesystem::current_path("engines");
  {
    RecordFile file;
    // From inside engines, "..\\eng_io.dat" reaches the parent folder, so "\\" works as a folder
    // separator.
    ASSERT_TRUE(file.Open("..\\eng_io.dat", 4));
    file.PutSingle(1, 5.0f);
  }
  EXPECT_TRUE(FileExists("..\\MENU_advancedwhiteengineoptions.TXW"));
  std::filesystem::current_path("..");
  // One record of 4 bytes, written in the parent folder.
  EXPECT_EQ(std::filesystem::file_size("eng_io.dat"), 4u);

  RecordFile menu;
  // The lower-case name opens the existing capitalised file, since MustExist would refuse a file
  // that is not found.
  ASSERT_TRUE(menu.Open("menu_advancedwhiteengineoptions.txw", 1, FileCreation::MustExist));
  EXPECT_EQ(ReadLine(menu), "Menu");
  // No second file in another spelling appears.
  EXPECT_FALSE(std::filesystem::exists("menu_advancedwhiteengineoptions.txw"));
}

// DeleteFile finds the file in any letter case and returns true. A second call finds nothing and
// returns false.
TEST_F(RecordFiles, DeleteFileReportsWhetherThereWasOne) {
  Create("eng_in_-1.dat", "XN");
  EXPECT_TRUE(DeleteFile("ENG_IN_-1.dat"));
  EXPECT_FALSE(std::filesystem::exists("eng_in_-1.dat"));
  EXPECT_FALSE(DeleteFile("eng_in_-1.dat"));
}

// The table keys open files by number. FreeFile gives the lowest number not open, starting at 1,
// so once 1 is closed it is handed out again before 3.
TEST_F(RecordFiles, TableHandsOutTheLowestFreeNumber) {
  RecordFileTable files;
  EXPECT_EQ(files.FreeFile(), 1);
  ASSERT_TRUE(files.Open(1, "test.txt"));
  ASSERT_TRUE(files.Open(2, "a.dat"));
  EXPECT_EQ(files.FreeFile(), 3);
  files.Close(1);
  EXPECT_EQ(files.FreeFile(), 1);
  EXPECT_FALSE(files.Open(1, "missing.dat", 1, FileCreation::MustExist));
  EXPECT_EQ(files.FreeFile(), 1);  // a failed open leaves the number free
  // File(n) gives the open file under n and writes through to disk at once.
  files.File(2).PutCharAt(1, 'q');
  EXPECT_EQ(Contents("a.dat"), "q");
  // File for a number that was never opened gives 0 when read, rather than failing.
  EXPECT_EQ(files.File(7).GetByteAt(1), 0);  // a number not open reads nothing
  // CloseAll closes every number at once.
  files.CloseAll();
  EXPECT_FALSE(files.IsOpen(2));
}

}  // namespace
}  // namespace zv
