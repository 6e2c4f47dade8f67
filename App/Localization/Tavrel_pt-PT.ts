<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name></name>
    <message id="about.limits">
        <source>Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long.</source>
        <translation>Os ficheiros podem ser M4A, AAC ou WAV com um ou dois canais, até 500 MB e quatro horas de duração.</translation>
    </message>
    <message id="about.openSource">
        <source>Open-source notices</source>
        <translation>Avisos de código aberto</translation>
    </message>
    <message id="about.privacy">
        <source>Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data.</source>
        <translation>O Tavrel converte o seu áudio neste dispositivo. Não envia gravações para lado nenhum e não recolhe dados.</translation>
    </message>
    <message id="about.title">
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message id="age.detail">
        <source>Regional rules ask us to confirm that you have shared an age range before you use Tavrel.</source>
        <translation>As regras da sua região exigem que confirmemos que partilhou uma faixa etária antes de utilizar o Tavrel.</translation>
    </message>
    <message id="age.title">
        <source>Checking your age range</source>
        <translation>A verificar a sua faixa etária</translation>
    </message>
    <message id="app.name">
        <source>Tavrel</source>
        <translation>Tavrel</translation>
    </message>
    <message id="app.subtitle">
        <source>Audio to MP3, on your device</source>
        <translation>De áudio para MP3, no seu dispositivo</translation>
    </message>
    <message id="audio.denoise">
        <source>Noise reduction</source>
        <translation>Redução de ruído</translation>
    </message>
    <message id="audio.denoiseHint">
        <source>Noise reduction and voice enhancement are made for speech; music may sound altered.</source>
        <translation>A redução de ruído e a melhoria de voz foram concebidas para a fala; a música pode soar alterada.</translation>
    </message>
    <message id="audio.voice">
        <source>Voice enhancement</source>
        <translation>Melhoria de voz</translation>
    </message>
    <message id="background.paused">
        <source>The conversion paused while Tavrel was in the background. It continues when you return.</source>
        <translation>A conversão foi colocada em pausa enquanto o Tavrel estava em segundo plano. Continua quando voltar.</translation>
    </message>
    <message id="background.subtitle">
        <source>Tavrel keeps converting while you use other apps.</source>
        <translation>O Tavrel continua a converter enquanto utiliza outras aplicações.</translation>
    </message>
    <message id="background.title">
        <source>Converting to MP3</source>
        <translation>A converter para MP3</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="configure.title">
        <source>Choose your MP3</source>
        <translation>Escolha o seu MP3</translation>
    </message>
    <message id="conversion.cancelled">
        <source>The conversion was canceled.</source>
        <translation>A conversão foi cancelada.</translation>
    </message>
    <message id="convert.button">
        <source>Convert to MP3</source>
        <translation>Converter para MP3</translation>
    </message>
    <message id="converting">
        <source>Converting</source>
        <translation>A converter</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="delete.confirm">
        <source>Delete this MP3?</source>
        <translation>Eliminar este MP3?</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message id="error.channels">
        <source>Only mono and stereo audio can be converted.</source>
        <translation>Só é possível converter áudio mono ou estéreo.</translation>
    </message>
    <message id="error.duration">
        <source>This recording is longer than four hours.</source>
        <translation>Esta gravação tem mais de quatro horas.</translation>
    </message>
    <message id="error.empty">
        <source>This file contains no audio.</source>
        <translation>Este ficheiro não contém áudio.</translation>
    </message>
    <message id="error.encode">
        <source>The MP3 could not be written.</source>
        <translation>Não foi possível escrever o MP3.</translation>
    </message>
    <message id="error.exists">
        <source>A file with this name already exists.</source>
        <translation>Já existe um ficheiro com este nome.</translation>
    </message>
    <message id="error.format">
        <source>This file type is not supported. Choose an M4A, AAC or WAV file.</source>
        <translation>Este tipo de ficheiro não é suportado. Escolha um ficheiro M4A, AAC ou WAV.</translation>
    </message>
    <message id="error.general">
        <source>Something went wrong. Please try again.</source>
        <translation>Ocorreu um erro. Tente novamente.</translation>
    </message>
    <message id="error.import">
        <source>The file could not be opened.</source>
        <translation>Não foi possível abrir o ficheiro.</translation>
    </message>
    <message id="error.playback">
        <source>The audio could not be played.</source>
        <translation>Não foi possível reproduzir o áudio.</translation>
    </message>
    <message id="error.read">
        <source>The audio in this file could not be read.</source>
        <translation>Não foi possível ler o áudio deste ficheiro.</translation>
    </message>
    <message id="error.size">
        <source>This file is larger than 500 MB.</source>
        <translation>Este ficheiro tem mais de 500 MB.</translation>
    </message>
    <message id="error.storage">
        <source>Tavrel could not use its storage on this device.</source>
        <translation>O Tavrel não conseguiu utilizar o armazenamento neste dispositivo.</translation>
    </message>
    <message id="error.title">
        <source>Something went wrong</source>
        <translation>Ocorreu um erro</translation>
    </message>
    <message id="estimate.larger">
        <source>The MP3 may be larger than the original at this quality.</source>
        <translation>Com esta qualidade, o MP3 pode ficar maior do que o original.</translation>
    </message>
    <message id="estimate.title">
        <source>Estimated size</source>
        <translation>Tamanho estimado</translation>
    </message>
    <message id="export">
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message id="export.copied">
        <source>The MP3 was copied.</source>
        <translation>O MP3 foi copiado.</translation>
    </message>
    <message id="export.copyFile">
        <source>Copy file</source>
        <translation>Copiar ficheiro</translation>
    </message>
    <message id="export.openFailed">
        <source>No app could open the MP3.</source>
        <translation>Nenhuma aplicação conseguiu abrir o MP3.</translation>
    </message>
    <message id="export.openWith">
        <source>Open with…</source>
        <translation>Abrir com…</translation>
    </message>
    <message id="export.replace">
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message id="export.replaceQuestion">
        <source>“%@” already exists there. Replace it with this copy?</source>
        <translation>«%@» já existe nesse local. Substituir por esta cópia?</translation>
    </message>
    <message id="export.save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="export.saveCopy">
        <source>Save a copy…</source>
        <translation>Guardar uma cópia…</translation>
    </message>
    <message id="export.saveFailed">
        <source>The copy could not be saved.</source>
        <translation>Não foi possível guardar a cópia.</translation>
    </message>
    <message id="export.saved">
        <source>The copy was saved.</source>
        <translation>A cópia foi guardada.</translation>
    </message>
    <message id="export.saving">
        <source>Saving the copy…</source>
        <translation>A guardar a cópia…</translation>
    </message>
    <message id="export.showFailed">
        <source>The folder could not be shown.</source>
        <translation>Não foi possível mostrar a pasta.</translation>
    </message>
    <message id="export.showInFolder">
        <source>Show in folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message id="feedback.copied">
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message id="feedback.copyEmail">
        <source>Copy address</source>
        <translation>Copiar endereço</translation>
    </message>
    <message id="feedback.email">
        <source>Send feedback</source>
        <translation>Enviar comentários</translation>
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
Aplicação: %1$@
Versão: %2$@
Sistema: %3$@
Idioma: %4$@</translation>
    </message>
    <message id="feedback.emailSubject">
        <source>%@ feedback</source>
        <translation>Comentários sobre o %@</translation>
    </message>
    <message id="feedback.intro">
        <source>Tell us what works and what does not.</source>
        <translation>Diga-nos o que funciona e o que não funciona.</translation>
    </message>
    <message id="feedback.mailFallback">
        <source>No mail app? Write to this address instead:</source>
        <translation>Não tem uma aplicação de e-mail? Escreva para este endereço:</translation>
    </message>
    <message id="feedback.privacy">
        <source>Your message goes only to us. Attach a recording only if you want to.</source>
        <translation>A sua mensagem chega apenas a nós. Anexe uma gravação só se quiser.</translation>
    </message>
    <message id="feedback.title">
        <source>Feedback</source>
        <translation>Comentários</translation>
    </message>
    <message id="file.converted">
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message id="file.original">
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message id="filename.denoise">
        <source>denoised</source>
        <translation>sem-ruído</translation>
    </message>
    <message id="filename.repair">
        <source>declicked</source>
        <translation>sem-cliques</translation>
    </message>
    <message id="filename.voice">
        <source>voice</source>
        <translation>voz</translation>
    </message>
    <message id="files.folder">
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message id="files.open">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="files.parent">
        <source>Parent folder</source>
        <translation>Pasta superior</translation>
    </message>
    <message id="foreground.hint">
        <source>Keep Tavrel open until the conversion is finished.</source>
        <translation>Mantenha o Tavrel aberto até a conversão terminar.</translation>
    </message>
    <message id="history.all">
        <source>See all</source>
        <translation>Ver tudo</translation>
    </message>
    <message id="history.allMP3s">
        <source>See all MP3s</source>
        <translation>Ver todos os MP3</translation>
    </message>
    <message id="history.empty">
        <source>No MP3s yet</source>
        <translation>Ainda não há MP3</translation>
    </message>
    <message id="history.emptyHint">
        <source>Your converted files will appear here.</source>
        <translation>Os ficheiros convertidos aparecem aqui.</translation>
    </message>
    <message id="history.manageHint">
        <source>Right-click an MP3 or use its delete button to remove it.</source>
        <translation>Clique com o botão direito num MP3 ou no caixote do lixo ao lado para o eliminar.</translation>
    </message>
    <message id="history.title">
        <source>Recent MP3s</source>
        <translation>MP3 recentes</translation>
    </message>
    <message id="home.back">
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message id="home.compatible">
        <source>Plays everywhere</source>
        <translation>Reproduz em qualquer lado</translation>
    </message>
    <message id="home.output">
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message id="home.source">
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message id="home.subtitle">
        <source>Pick a recording and get a clean MP3 in seconds.</source>
        <translation>Escolha uma gravação e obtenha um MP3 limpo em segundos.</translation>
    </message>
    <message id="home.title">
        <source>Turn a recording into an MP3</source>
        <translation>Transforme uma gravação num MP3</translation>
    </message>
    <message id="import.button">
        <source>Choose audio</source>
        <translation>Escolher áudio</translation>
    </message>
    <message id="import.helpPrivacy">
        <source>Shared files stay on this device.</source>
        <translation>Os ficheiros partilhados ficam neste dispositivo.</translation>
    </message>
    <message id="import.helpTitle">
        <source>Bring audio from other apps</source>
        <translation>Trazer áudio de outras aplicações</translation>
    </message>
    <message id="import.preparing">
        <source>Preparing audio…</source>
        <translation>A preparar o áudio…</translation>
    </message>
    <message id="import.sourcesHint">
        <source>Sound recorders and file managers can all send audio to Tavrel.</source>
        <translation>Gravadores e gestores de ficheiros podem enviar áudio para o Tavrel.</translation>
    </message>
    <message id="import.step1">
        <source>Find the recording</source>
        <translation>Encontre a gravação</translation>
    </message>
    <message id="import.step1Detail">
        <source>Open the folder or app where you keep the audio file.</source>
        <translation>Abra a pasta ou a aplicação onde guarda o ficheiro de áudio.</translation>
    </message>
    <message id="import.step2">
        <source>Choose “Open With”</source>
        <translation>Escolha «Abrir Com»</translation>
    </message>
    <message id="import.step2Detail">
        <source>Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files).</source>
        <translation>Clique com o botão direito no ficheiro e escolha «Abrir Com» (KDE) ou «Abrir com…» (Ficheiros do GNOME).</translation>
    </message>
    <message id="import.step3">
        <source>Choose Tavrel or Send to Tavrel</source>
        <translation>Escolha «Tavrel» ou «Send to Tavrel»</translation>
    </message>
    <message id="import.step3Detail">
        <source>“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel.</source>
        <translation>«Tavrel» abre o ficheiro na aplicação de imediato. «Send to Tavrel» guarda uma cópia, que o Tavrel importa da próxima vez que abrir o Tavrel ou voltar a ele.</translation>
    </message>
    <message id="import.voiceMemos">
        <source>Importing from other apps</source>
        <translation>Importar de outras aplicações</translation>
    </message>
    <message id="legal.actionFailed">
        <source>The audio could not be deleted. Please try again.</source>
        <translation>Não foi possível eliminar o áudio. Tente novamente.</translation>
    </message>
    <message id="legal.choices">
        <source>Your choices</source>
        <translation>As suas escolhas</translation>
    </message>
    <message id="legal.choicesDetail">
        <source>You decide which files to convert, keep, share or delete.</source>
        <translation>Decide quais os ficheiros a converter, manter, partilhar ou eliminar.</translation>
    </message>
    <message id="legal.contact">
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message id="legal.contactHint">
        <source>Questions about privacy? Write to us.</source>
        <translation>Questões sobre privacidade? Escreva-nos.</translation>
    </message>
    <message id="legal.deleteAudio">
        <source>Delete all local audio</source>
        <translation>Eliminar todo o áudio local</translation>
    </message>
    <message id="legal.deleteConfirm">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="legal.deleteDetail">
        <source>This removes every imported file and every MP3 that Tavrel keeps on this device.</source>
        <translation>Esta ação remove todos os ficheiros importados e todos os MP3 que o Tavrel guarda neste dispositivo.</translation>
    </message>
    <message id="legal.deleteTitle">
        <source>Delete all local audio?</source>
        <translation>Eliminar todo o áudio local?</translation>
    </message>
    <message id="legal.deleted">
        <source>All local audio was deleted.</source>
        <translation>Todo o áudio local foi eliminado.</translation>
    </message>
    <message id="legal.email">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="legal.eula">
        <source>License agreement</source>
        <translation>Contrato de licença</translation>
    </message>
    <message id="legal.fullPolicy">
        <source>Full privacy policy</source>
        <translation>Política de privacidade completa</translation>
    </message>
    <message id="legal.localData">
        <source>Your recordings are processed and stored only on this device.</source>
        <translation>As suas gravações são processadas e guardadas apenas neste dispositivo.</translation>
    </message>
    <message id="legal.notConfigured">
        <source>Contact details are not available in this version.</source>
        <translation>Os dados de contacto não estão disponíveis nesta versão.</translation>
    </message>
    <message id="legal.privacy">
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message id="legal.retention">
        <source>Retention</source>
        <translation>Conservação</translation>
    </message>
    <message id="legal.retentionDetail">
        <source>Files stay until you delete them or remove the app.</source>
        <translation>Os ficheiros ficam até os eliminar ou remover a aplicação.</translation>
    </message>
    <message id="legal.support">
        <source>Support</source>
        <translation>Apoio</translation>
    </message>
    <message id="legal.title">
        <source>Privacy and support</source>
        <translation>Privacidade e apoio</translation>
    </message>
    <message id="listen.full">
        <source>Listen</source>
        <translation>Ouvir</translation>
    </message>
    <message id="listen.original">
        <source>Listen to original</source>
        <translation>Ouvir o original</translation>
    </message>
    <message id="nav.configure">
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message id="nav.converting">
        <source>Converting</source>
        <translation>Conversão</translation>
    </message>
    <message id="nav.result">
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="playback.pause">
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message id="playback.position">
        <source>Playback position</source>
        <translation>Posição da reprodução</translation>
    </message>
    <message id="playback.speed">
        <source>Playback speed</source>
        <translation>Velocidade de reprodução</translation>
    </message>
    <message id="privacy.short">
        <source>Everything stays on your device.</source>
        <translation>Tudo fica no seu dispositivo.</translation>
    </message>
    <message id="quality.compact">
        <source>Compact</source>
        <translation>Compacta</translation>
    </message>
    <message id="quality.compactDetail">
        <source>Small files for speech.</source>
        <translation>Ficheiros pequenos para fala.</translation>
    </message>
    <message id="quality.high">
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message id="quality.highDetail">
        <source>Clear, detailed sound for music.</source>
        <translation>Som nítido e detalhado para música.</translation>
    </message>
    <message id="quality.maximum">
        <source>Maximum</source>
        <translation>Máxima</translation>
    </message>
    <message id="quality.maximumDetail">
        <source>The highest MP3 quality.</source>
        <translation>A melhor qualidade de MP3.</translation>
    </message>
    <message id="quality.note">
        <source>Constant bit rate for the widest compatibility.</source>
        <translation>Taxa de bits constante para a máxima compatibilidade.</translation>
    </message>
    <message id="quality.recommended">
        <source>Recommended</source>
        <translation>Recomendada</translation>
    </message>
    <message id="quality.standard">
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message id="quality.standardDetail">
        <source>A good balance for most recordings.</source>
        <translation>Um bom equilíbrio para a maioria das gravações.</translation>
    </message>
    <message id="quality.title">
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message id="rename.error">
        <source>The MP3 could not be renamed.</source>
        <translation>Não foi possível renomear o MP3.</translation>
    </message>
    <message id="rename.hint">
        <source>The extension .mp3 is kept.</source>
        <translation>A extensão .mp3 mantém-se.</translation>
    </message>
    <message id="rename.name">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="rename.save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="rename.title">
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message id="repair.apply">
        <source>Repair clicks</source>
        <translation>Reparar cliques</translation>
    </message>
    <message id="repair.applyReady">
        <source>“%@” can now be turned on.</source>
        <translation>Já pode ativar «%@».</translation>
    </message>
    <message id="repair.dense">
        <source>Too many clicks to repair safely.</source>
        <translation>Há demasiados cliques para reparar em segurança.</translation>
    </message>
    <message id="repair.found" numerus="yes">
        <source>%lld clicks found</source>
        <translation>
            <numerusform>%lld clique encontrado</numerusform>
            <numerusform>%lld cliques encontrados</numerusform>
        </translation>
    </message>
    <message id="repair.hint">
        <source>Find short clicks and pops and listen before you repair them.</source>
        <translation>Encontre cliques e estalidos curtos e ouça-os antes de os reparar.</translation>
    </message>
    <message id="repair.next">
        <source>Next click</source>
        <translation>Clique seguinte</translation>
    </message>
    <message id="repair.none">
        <source>No clicks found.</source>
        <translation>Nenhum clique encontrado.</translation>
    </message>
    <message id="repair.original">
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message id="repair.playing">
        <source>Playing: %@</source>
        <translation>A reproduzir: %@</translation>
    </message>
    <message id="repair.position">
        <source>Click %1$lld at %2$@ s</source>
        <translation>Clique %1$lld em %2$@ s</translation>
    </message>
    <message id="repair.previewHint">
        <source>Listen to a repaired click to turn on the repair.</source>
        <translation>Ouça um clique reparado para ativar a reparação.</translation>
    </message>
    <message id="repair.repaired">
        <source>Repaired</source>
        <translation>Reparado</translation>
    </message>
    <message id="repair.scan">
        <source>Find clicks</source>
        <translation>Procurar cliques</translation>
    </message>
    <message id="repair.stopped">
        <source>Stopped: %@</source>
        <translation>Parado: %@</translation>
    </message>
    <message id="repair.title">
        <source>Click repair</source>
        <translation>Reparação de cliques</translation>
    </message>
    <message id="result.adjust">
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message id="result.another">
        <source>Convert another</source>
        <translation>Converter outro ficheiro</translation>
    </message>
    <message id="result.originalKept">
        <source>Your original file is unchanged.</source>
        <translation>O seu ficheiro original não foi alterado.</translation>
    </message>
    <message id="result.title">
        <source>Your MP3 is ready</source>
        <translation>O seu MP3 está pronto</translation>
    </message>
    <message id="result.verified">
        <source>Verified</source>
        <translation>Verificado</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message id="review.rateApp">
        <source>Rate Tavrel</source>
        <translation>Avaliar o Tavrel</translation>
    </message>
    <message id="settings.appearance">
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message id="settings.language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="settings.languageApple">
        <source>Some system texts follow the language of your device.</source>
        <translation>Alguns textos do sistema seguem o idioma do seu dispositivo.</translation>
    </message>
    <message id="settings.languageHint">
        <source>Choose the language of Tavrel.</source>
        <translation>Escolha o idioma do Tavrel.</translation>
    </message>
    <message id="settings.languageSystem">
        <source>System language</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message id="step.configure">
        <source>Step 2</source>
        <translation>Passo 2</translation>
    </message>
    <message id="theme.midnight">
        <source>Midnight</source>
        <translation>Meia-noite</translation>
    </message>
    <message id="theme.midnightDetail">
        <source>Dark with warm highlights.</source>
        <translation>Escuro com realces quentes.</translation>
    </message>
    <message id="theme.studio">
        <source>Studio</source>
        <translation>Estúdio</translation>
    </message>
    <message id="theme.studioDetail">
        <source>Light and calm.</source>
        <translation>Claro e tranquilo.</translation>
    </message>
</context>
</TS>
