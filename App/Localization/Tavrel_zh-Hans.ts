<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>支持单声道或立体声的 M4A、AAC 或 WAV 文件，最大 500 MB，时长不超过四小时。</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>开源声明</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>Tavrel 在此设备上转换你的音频，不会将录音发送到任何地方，也不收集任何数据。</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>根据所在地区的规定，在你使用 Tavrel 之前，我们需要确认你已共享年龄段。</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>正在确认你的年龄段</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>在设备上把音频转为 MP3</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>降噪</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>降噪和人声增强专为语音设计，音乐可能听起来有所变化。</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>人声增强</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>Tavrel 在后台时转换已暂停，回来后会继续。</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>你使用其他应用时，Tavrel 会继续转换。</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>正在转换为 MP3</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>设置你的 MP3</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>转换已取消。</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>转换为 MP3</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>正在转换</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>删除此 MP3？</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>只能转换单声道和立体声音频。</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>此录音超过四小时。</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>此文件不包含音频。</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>无法写入 MP3。</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>已存在同名文件。</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>不支持此文件类型。请选择 M4A、AAC 或 WAV 文件。</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>出了点问题，请重试。</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>无法打开文件。</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>无法播放音频。</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>无法读取此文件中的音频。</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>此文件大于 500 MB。</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>Tavrel 无法使用此设备上的存储空间。</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>出了点问题</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>在此音质下，MP3 可能比原始文件更大。</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>预计大小</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>已复制 MP3。</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>复制文件</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>没有应用能打开此 MP3。</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>打开方式…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>该位置已存在“%@”。要用此副本替换它吗？</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>保存副本…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>无法保存副本。</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>副本已保存。</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>正在保存副本…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>无法显示文件夹。</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>复制地址</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>发送反馈</translation>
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
应用：%1$@
版本：%2$@
系统：%3$@
语言：%4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>%@ 反馈</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>告诉我们哪些好用，哪些不好用。</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>没有邮件应用？请改为发送到此地址：</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>你的消息只会发给我们。仅在你愿意时才附上录音。</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message id="file.converted">
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message id="file.original">
        <source>Original</source>
        <translation>原始文件</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>降噪</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>去咔嗒声</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>人声增强</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>上级文件夹</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>请保持 Tavrel 打开，直到转换完成。</translation>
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
        <translation>还没有 MP3</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>转换后的文件会显示在这里。</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>右键点击 MP3 或点击旁边的废纸篓即可将其移除。</translation>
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
        <translation>随处可播</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>选择一段录音，几秒钟就能得到干净的 MP3。</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>把录音变成 MP3</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>选择音频</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>共享的文件只保存在此设备上。</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>从其他应用导入音频</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>正在准备音频…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>录音应用和文件管理器都可以把音频发送到 Tavrel。</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>找到录音</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>打开存放音频文件的文件夹或应用。</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>选择“打开方式”</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>右键点击文件，然后选择“打开方式”（KDE）或“打开方式…”（GNOME“文件”）。</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>选择“Tavrel”或“Send to Tavrel”</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>“Tavrel”会立即在应用中打开文件。“Send to Tavrel”会保留一份副本，在你下次打开或切换回 Tavrel 时，Tavrel 会导入这份副本。</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>从其他应用导入</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>无法删除音频，请重试。</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>由你选择</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>转换、保留、共享或删除哪些文件，都由你决定。</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>联系我们</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>对隐私有疑问？请写信给我们。</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>删除 Tavrel 中的所有音频</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>这会移除 Tavrel 在此设备上保留的所有导入文件和所有 MP3。</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>删除 Tavrel 中的所有音频？</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>已删除 Tavrel 中的所有音频。</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>许可协议</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>完整隐私政策</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>你的录音只在此设备上处理和存储。</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>此版本不提供联系方式。</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>隐私</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>保留期限</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>文件会一直保留，直到你删除它们或移除此应用。</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>隐私与支持</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>试听</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>试听原始音频</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>转换设置</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>转换</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>暂停</translation>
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
        <translation>一切都保留在你的设备上。</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>紧凑</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>适合语音的小文件。</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>高</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>适合音乐的清晰、细腻音质。</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>最高</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>最高的 MP3 音质。</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>固定比特率，兼容性最广。</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>推荐</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>适合大多数录音的均衡之选。</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>音质</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>无法重命名 MP3。</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>扩展名 .mp3 会保留。</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>修复咔嗒声</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>现在可以开启“%@”。</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>咔嗒声太多，无法安全修复。</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>找到 %lld 处咔嗒声</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>找出短促的咔嗒声和爆音，修复前可以先试听。</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>下一处咔嗒声</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>未发现咔嗒声。</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>原声</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>正在播放：%@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>第 %1$lld 处咔嗒声，位于 %2$@ 秒</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>试听一处修复后的咔嗒声，即可开启修复。</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>修复后</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>查找咔嗒声</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>已停止：%@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>咔嗒声修复</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>调整</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>再转换一个</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>你的原始文件保持不变。</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>你的 MP3 已就绪</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>已验证</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>给 Tavrel 评分</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>部分系统文本会跟随设备语言。</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>选择 Tavrel 的语言。</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>系统语言</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>第 2 步</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>午夜</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>带暖色点缀的深色主题。</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>工作室</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>明亮而沉静。</translation>
    </message>
</context>
</TS>
