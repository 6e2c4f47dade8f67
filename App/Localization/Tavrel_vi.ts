<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi_VN">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>Tệp có thể là M4A, AAC hoặc WAV với một hoặc hai kênh, tối đa 500 MB và dài tối đa bốn giờ.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>Thông báo mã nguồn mở</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel chuyển đổi âm thanh ngay trên thiết bị này. Ứng dụng không gửi bản ghi đi đâu và không thu thập dữ liệu.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>Quy định khu vực yêu cầu chúng tôi xác nhận bạn đã chia sẻ độ tuổi trước khi dùng Tavrel.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>Đang kiểm tra độ tuổi của bạn</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>Âm thanh sang MP3, ngay trên thiết bị</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>Giảm tiếng ồn</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>Giảm tiếng ồn và tăng cường giọng nói được thiết kế cho lời nói; nhạc có thể nghe khác đi.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>Tăng cường giọng nói</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>Quá trình chuyển đổi đã tạm dừng khi Tavrel chạy nền. Quá trình sẽ tiếp tục khi bạn quay lại.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>Tavrel vẫn tiếp tục chuyển đổi khi bạn dùng ứng dụng khác.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>Đang chuyển sang MP3</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>Thiết lập MP3 của bạn</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>Đã hủy chuyển đổi.</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>Chuyển sang MP3</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>Đang chuyển đổi</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>Xóa MP3 này?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>Chỉ có thể chuyển đổi âm thanh mono và stereo.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>Bản ghi này dài hơn bốn giờ.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>Tệp này không có âm thanh.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>Không thể ghi MP3.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>Đã có tệp trùng tên.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>Loại tệp này không được hỗ trợ. Hãy chọn tệp M4A, AAC hoặc WAV.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>Đã xảy ra lỗi. Vui lòng thử lại.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>Không thể mở tệp.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>Không thể phát âm thanh.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>Không thể đọc âm thanh trong tệp này.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>Tệp này lớn hơn 500 MB.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel không thể dùng bộ nhớ trên thiết bị này.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Đã xảy ra lỗi</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>Ở chất lượng này, MP3 có thể lớn hơn tệp gốc.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>Kích thước ước tính</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Xuất</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>Đã sao chép MP3.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>Sao chép tệp</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>Không có ứng dụng nào mở được MP3.</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>Mở bằng…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>Thay thế</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>“%@” đã có ở đó. Thay thế bằng bản sao này?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>Lưu bản sao…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>Không thể lưu bản sao.</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>Đã lưu bản sao.</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>Đang lưu bản sao…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>Không thể hiển thị thư mục.</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>Hiển thị trong thư mục</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>Đã sao chép</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>Sao chép địa chỉ</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>Gửi phản hồi</translation>
    </message>
    <message id="feedback.emailBody">
        <source>


—
App: %1$@
Version: %2$@
System: %3$@
Language: %4$@</source>
        <translation>


—
Ứng dụng: %1$@
Phiên bản: %2$@
Hệ thống: %3$@
Ngôn ngữ: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>Phản hồi về %@</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>Cho chúng tôi biết điều gì ổn và điều gì chưa.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>Không có ứng dụng thư? Hãy viết đến địa chỉ này:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>Tin nhắn của bạn chỉ đến với chúng tôi. Chỉ đính kèm bản ghi nếu bạn muốn.</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>Phản hồi</translation>
    </message>
    <message id="file.converted">
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message id="file.original">
        <source>Original</source>
        <translation>Bản gốc</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>giảm_ồn</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>sửa_click</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>giọng_nói</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>Thư mục</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>Thư mục cha</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>Hãy để Tavrel mở cho đến khi chuyển đổi xong.</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>Xem tất cả</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>Xem tất cả MP3</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>Chưa có MP3</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>Các tệp đã chuyển đổi sẽ xuất hiện ở đây.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>Nhấp chuột phải vào MP3 hoặc nhấp vào thùng rác bên cạnh để xóa.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>MP3 gần đây</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>Phát được ở mọi nơi</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>Đầu ra</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>Nguồn</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>Chọn một bản ghi và nhận MP3 sạch chỉ trong vài giây.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>Biến bản ghi thành MP3</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>Chọn âm thanh</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>Tệp được chia sẻ vẫn nằm trên thiết bị này.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>Đưa âm thanh từ ứng dụng khác vào</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>Đang chuẩn bị âm thanh…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>Trình ghi âm và trình quản lý tệp đều có thể gửi âm thanh đến Tavrel.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>Tìm bản ghi</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>Mở thư mục hoặc ứng dụng chứa tệp âm thanh.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>Chọn “Mở bằng”</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>Nhấp chuột phải vào tệp rồi chọn “Mở bằng” (KDE) hoặc “Open With…” (Tập tin của GNOME).</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>Chọn “Tavrel” hoặc “Send to Tavrel”</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>“Tavrel” mở tệp trong ứng dụng ngay lập tức. “Send to Tavrel” giữ một bản sao, và Tavrel sẽ nhập bản sao đó vào lần tới bạn mở hoặc quay lại Tavrel.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>Nhập từ ứng dụng khác</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>Không thể xóa các tệp âm thanh. Vui lòng thử lại.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>Lựa chọn của bạn</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>Bạn quyết định tệp nào cần chuyển đổi, giữ lại, chia sẻ hoặc xóa.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>Liên hệ</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>Có câu hỏi về quyền riêng tư? Hãy viết cho chúng tôi.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Xóa tất cả tệp âm thanh cục bộ</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>Thao tác này xóa mọi tệp đã nhập và mọi MP3 mà Tavrel lưu trên thiết bị này.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Xóa tất cả tệp âm thanh cục bộ?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Đã xóa tất cả tệp âm thanh.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>Thỏa thuận cấp phép</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>Toàn bộ chính sách quyền riêng tư</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>Bản ghi của bạn chỉ được xử lý và lưu trữ trên thiết bị này.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>Phiên bản này không có thông tin liên hệ.</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>Quyền riêng tư</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>Lưu giữ</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>Tệp được giữ cho đến khi bạn xóa hoặc gỡ ứng dụng.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>Hỗ trợ</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>Quyền riêng tư và hỗ trợ</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>Nghe</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>Nghe bản gốc</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>Thiết lập</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>Chuyển đổi</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>Kết quả</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>Vị trí phát</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>Tốc độ phát</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>Mọi thứ đều ở lại trên thiết bị của bạn.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>Gọn nhẹ</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>Tệp nhỏ cho lời nói.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>Cao</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>Âm thanh rõ nét, chi tiết cho âm nhạc.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>Tối đa</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>Chất lượng MP3 cao nhất.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>Tốc độ bit cố định để tương thích rộng nhất.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>Đề xuất</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>Tiêu chuẩn</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>Cân bằng tốt cho hầu hết bản ghi.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>Chất lượng</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>Không thể đổi tên MP3.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>Phần mở rộng .mp3 được giữ nguyên.</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>Đổi tên</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>Sửa tiếng click</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>Giờ bạn có thể bật “%@”.</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>Có quá nhiều tiếng click để sửa an toàn.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>Tìm thấy %lld tiếng click</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>Tìm các tiếng click và tiếng lốp bốp ngắn, rồi nghe thử trước khi sửa.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>Tiếng click tiếp theo</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>Không tìm thấy tiếng click nào.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>Bản gốc</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>Đang phát: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>Tiếng click %1$lld tại %2$@ giây</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>Nghe một tiếng click đã sửa để bật tính năng sửa.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>Đã sửa</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>Tìm tiếng click</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>Đã dừng: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>Sửa tiếng click</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>Điều chỉnh</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>Chuyển đổi tệp khác</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>Tệp gốc của bạn không thay đổi.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>MP3 của bạn đã sẵn sàng</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>Đã xác minh</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Đánh giá Tavrel</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>Giao diện</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>Một số văn bản hệ thống theo ngôn ngữ của thiết bị.</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Chọn ngôn ngữ cho Tavrel.</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>Ngôn ngữ hệ thống</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>Bước 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>Nửa đêm</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>Tối với điểm nhấn ấm áp.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>Phòng thu</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>Sáng và dịu mắt.</translation>
    </message>
</context>
</TS>
