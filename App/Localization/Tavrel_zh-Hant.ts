<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>支援單聲道或立體聲的 M4A、AAC 或 WAV 檔案，最大 500 MB，長度不超過四小時。</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>開放原始碼聲明</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel 在這部裝置上轉換你的音訊，不會將錄音傳送到任何地方，也不會收集任何資料。</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>依照你所在地區的規定，在你使用 Tavrel 之前，我們必須確認你已分享年齡層。</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>正在確認你的年齡層</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>在裝置上將音訊轉成 MP3</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>降噪</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>降噪和人聲增強是為語音設計的，音樂聽起來可能會有所改變。</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>人聲增強</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>Tavrel 在背景執行時已暫停轉換，回來後就會繼續。</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>你使用其他應用程式時，Tavrel 會繼續轉換。</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>正在轉換為 MP3</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>設定你的 MP3</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>已取消轉換。</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>轉換為 MP3</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>正在轉換</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>要刪除這個 MP3 嗎？</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>只能轉換單聲道和立體聲音訊。</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>這段錄音超過四小時。</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>這個檔案不含音訊。</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>無法寫入 MP3。</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>已有同名的檔案。</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>不支援這種檔案類型。請選擇 M4A、AAC 或 WAV 檔案。</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>發生問題，請再試一次。</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>無法開啟檔案。</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>無法播放音訊。</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>無法讀取這個檔案中的音訊。</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>這個檔案大於 500 MB。</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel 無法使用這部裝置上的儲存空間。</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>發生問題</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>使用這個音質時，MP3 可能會比原始檔案還大。</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>預估大小</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>已複製 MP3。</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>複製檔案</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>沒有應用程式能開啟此 MP3。</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>開啟方式…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>該位置已有「%@」。要以此副本取代嗎？</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>儲存副本…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>無法儲存副本。</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>副本已儲存。</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>正在儲存副本…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>無法顯示資料夾。</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>在資料夾中顯示</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>已複製</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>複製地址</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>傳送意見回饋</translation>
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
應用程式：%1$@
版本：%2$@
系統：%3$@
語言：%4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>%@ 意見回饋</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>告訴我們哪些好用、哪些不好用。</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>沒有郵件應用程式嗎？請改寄到這個地址：</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>你的訊息只會傳給我們。只有在你願意時才附上錄音。</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>意見回饋</translation>
    </message>
    <message id="file.converted">
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message id="file.original">
        <source>Original</source>
        <translation>原始檔案</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>降噪</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>去爆音</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>人聲增強</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>上層資料夾</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>請讓 Tavrel 保持開啟，直到轉換完成。</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>查看全部</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>查看全部 MP3</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>還沒有 MP3</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>轉換完成的檔案會顯示在這裡。</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>在 MP3 上按右鍵，或按一下旁邊的垃圾桶即可移除。</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>最近的 MP3</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>到處都能播</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>輸出</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>選擇一段錄音，幾秒內就能得到乾淨的 MP3。</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>把錄音變成 MP3</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>選擇音訊</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>分享的檔案會留在這部裝置上。</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>從其他應用程式匯入音訊</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>正在準備音訊…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>錄音應用程式和檔案管理員都能將音訊傳送到 Tavrel。</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>找到錄音</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>開啟存放音訊檔案的資料夾或應用程式。</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>選擇「開啟方式」</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>在檔案上按右鍵，然後選擇「開啟方式」（KDE）或「開啟方式…」（GNOME「檔案」）。</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>選擇「Tavrel」或「Send to Tavrel」</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>「Tavrel」會立即在應用程式中開啟檔案。「Send to Tavrel」會保留一份副本，在你下次開啟或切換回 Tavrel 時，Tavrel 會匯入這份副本。</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>從其他應用程式匯入</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>無法刪除音訊，請再試一次。</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>由你決定</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>要轉換、保留、分享或刪除哪些檔案，都由你決定。</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>聯絡我們</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>對隱私權有疑問嗎？請寫信給我們。</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>刪除 Tavrel 中的所有音訊</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>這會移除 Tavrel 在這部裝置上保留的所有匯入檔案和所有 MP3。</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>要刪除 Tavrel 中的所有音訊嗎？</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>已刪除 Tavrel 中的所有音訊。</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>授權合約</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>完整隱私權政策</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>你的錄音只會在這部裝置上處理和儲存。</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>這個版本不提供聯絡資訊。</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>隱私權</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>保留期限</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>檔案會一直保留，直到你刪除檔案或移除應用程式。</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>支援</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>隱私權與支援</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>試聽</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>試聽原始音訊</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>轉換設定</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>轉換</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>播放位置</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>播放速度</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>一切都留在你的裝置上。</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>精簡</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>適合語音的小檔案。</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>高</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>適合音樂的清晰、細膩音質。</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>最高</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>最高的 MP3 音質。</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>固定位元率，相容性最廣。</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>建議</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>適合大多數錄音的平衡選擇。</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>音質</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>無法重新命名 MP3。</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>副檔名 .mp3 會保留。</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>修復爆音</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>現在可以開啟「%@」。</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>爆音太多，無法安全修復。</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>找到 %lld 個爆音</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>找出短促的爆音，修復前可以先試聽。</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>下一個爆音</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>沒有找到爆音。</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>原音</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>正在播放：%@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>第 %1$lld 個爆音，位於 %2$@ 秒</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>試聽一個修復後的爆音，即可開啟修復。</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>修復後</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>尋找爆音</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>已停止：%@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>爆音修復</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>調整</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>再轉換一個</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>你的原始檔案沒有變動。</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>你的 MP3 已完成</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>已驗證</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>再試一次</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>為 Tavrel 評分</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>外觀</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>部分系統文字會依照裝置的語言顯示。</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>選擇 Tavrel 的語言。</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>系統語言</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>步驟 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>午夜</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>帶有暖色點綴的深色主題。</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>錄音室</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>明亮而沉穩。</translation>
    </message>
</context>
</TS>
