<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>DesktopOpener</name>
    <message>
        <source>the file &quot;%1&quot;</source>
        <translation>o arquivo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the web address %1</source>
        <translation>o endereço web %1</translation>
    </message>
    <message>
        <source>a new mail to %1</source>
        <translation>um novo e-mail para %1</translation>
    </message>
    <message>
        <source>You can also open the file yourself: %1</source>
        <translation>Você também pode abrir o arquivo por conta própria: %1</translation>
    </message>
    <message>
        <source>You can also open %1 in your web browser yourself.</source>
        <translation>Você também pode abrir %1 por conta própria no seu navegador.</translation>
    </message>
    <message>
        <source>You can also write to %1 from your mail program yourself.</source>
        <translation>Você também pode escrever para %1 por conta própria no seu programa de e-mail.</translation>
    </message>
    <message>
        <source>Velmora could not open %1: %2.</source>
        <translation>O Velmora não conseguiu abrir %1: %2.</translation>
    </message>
    <message>
        <source>it is not there</source>
        <translation>ele não está lá</translation>
    </message>
    <message>
        <source>Installing Velmora again brings back the files it comes with.</source>
        <translation>Instalar o Velmora de novo traz de volta os arquivos que o acompanham.</translation>
    </message>
    <message>
        <source>the desktop has no program set up to open it</source>
        <translation>a área de trabalho não tem nenhum programa configurado para abri-lo</translation>
    </message>
    <message>
        <source>Choose a program for it in your desktop&apos;s settings.</source>
        <translation>Escolha um programa para isso nas configurações da sua área de trabalho.</translation>
    </message>
    <message>
        <source>the program that opens it failed</source>
        <translation>o programa que o abre falhou</translation>
    </message>
    <message>
        <source>the desktop&apos;s opener, xdg-open, failed (status %1)</source>
        <translation>o xdg-open, que abre arquivos na área de trabalho, falhou (status %1)</translation>
    </message>
    <message>
        <source>the desktop&apos;s opener, xdg-open, is not installed</source>
        <translation>o xdg-open, que abre arquivos na área de trabalho, não está instalado</translation>
    </message>
    <message>
        <source>Install the package xdg-utils to open it from Velmora.</source>
        <translation>Instale o pacote xdg-utils para abri-lo a partir do Velmora.</translation>
    </message>
    <message>
        <source>the desktop&apos;s opener, xdg-open, stopped before it was done</source>
        <translation>o xdg-open, que abre arquivos na área de trabalho, parou antes de terminar</translation>
    </message>
    <message>
        <source>the desktop&apos;s opener, xdg-open, could not be started (%1)</source>
        <translation>não foi possível iniciar o xdg-open, que abre arquivos na área de trabalho (%1)</translation>
    </message>
</context>
<context>
    <name>GraphPlot</name>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>Atomic Number : %1   %2:%3</source>
        <translation>Número atômico : %1   %2:%3</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>The element data of the language chosen could not be made ready (%1). Velmora keeps its language until the next start.</source>
        <translation>Não foi possível preparar os dados dos elementos do idioma escolhido (%1). O Velmora mantém seu idioma até a próxima inicialização.</translation>
    </message>
    <message>
        <source>Velmora now speaks English: the menus and the chart have changed. A window that is open shows the new language when it is opened again.</source>
        <translation>O Velmora agora fala português: os menus e a tabela mudaram. Uma janela que esteja aberta mostra o novo idioma quando for aberta de novo.</translation>
    </message>
</context>
<context>
    <name>MolWtTexts</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 (%2, element %3)</source>
        <translation>%1 (%2, elemento %3)</translation>
    </message>
    <message>
        <source>Unmatched bracket</source>
        <translation>Parêntese sem par</translation>
    </message>
    <message>
        <source>Empty brackets</source>
        <translation>Parênteses vazios</translation>
    </message>
    <message>
        <source>Misplaced hydrate dot</source>
        <translation>Ponto de hidrato fora de lugar</translation>
    </message>
    <message>
        <source>Unreadable character</source>
        <translation>Caractere ilegível</translation>
    </message>
    <message>
        <source>No element recognised</source>
        <translation>Nenhum elemento reconhecido</translation>
    </message>
    <message>
        <source>Read as: </source>
        <translation>Lido como: </translation>
    </message>
    <message numerus="yes">
        <source>Not recognised: </source>
        <comment>followed by the words not recognised</comment>
        <translation>
            <numerusform>Não reconhecido: </numerusform>
            <numerusform>Não reconhecidos: </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… (%Ln more)</source>
        <translation>
            <numerusform>… (mais %Ln)</numerusform>
            <numerusform>… (mais %Ln)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at character %2 is no symbol</source>
        <translation>%1 no caractere %2 não é um símbolo</translation>
    </message>
    <message>
        <source>a symbol starts with a capital letter</source>
        <translation>um símbolo começa com letra maiúscula</translation>
    </message>
    <message>
        <source>&quot;%1&quot; at character %2: a symbol starts with a capital letter</source>
        <translation>&quot;%1&quot; no caractere %2: um símbolo começa com letra maiúscula</translation>
    </message>
    <message>
        <source>unmatched &quot;)&quot; at character %1</source>
        <translation>&quot;)&quot; sem par no caractere %1</translation>
    </message>
    <message>
        <source>unmatched &quot;(&quot; at character %1</source>
        <translation>&quot;(&quot; sem par no caractere %1</translation>
    </message>
    <message>
        <source>empty brackets at character %1</source>
        <translation>parênteses vazios no caractere %1</translation>
    </message>
    <message>
        <source>misplaced &quot;%1&quot; at character %2</source>
        <translation>&quot;%1&quot; fora de lugar no caractere %2</translation>
    </message>
    <message>
        <source>a number without an element</source>
        <translation>um número sem elemento</translation>
    </message>
    <message>
        <source>a number without an element at character %1</source>
        <translation>um número sem elemento no caractere %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; at character %2 cannot be read</source>
        <translation>&quot;%1&quot; no caractere %2 não pode ser lido</translation>
    </message>
    <message>
        <source>now %1</source>
        <translation>agora %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1 was read as %2 (%3); for %4, write %5</source>
        <translation>%1 foi lido como %2 (%3); para %4, escreva %5</translation>
    </message>
    <message>
        <source>The count in %1 is too large to weigh: a count can be at most about %2. %1 is left out of the total.</source>
        <translation>A quantidade em %1 é grande demais para ser pesada: uma quantidade pode ser no máximo cerca de %2. %1 fica fora do total.</translation>
    </message>
    <message>
        <source>The atomic weight of %1 could not be read: the element data holds no weight for it. %2 is left out of the total.</source>
        <translation>Não foi possível ler a massa atômica de %1: os dados dos elementos não têm nenhuma para ele. %2 fica fora do total.</translation>
    </message>
    <message>
        <source>The atomic weight of %1 could not be read: the element data gives &quot;%2&quot;, which is not a number. %3 is left out of the total.</source>
        <translation>Não foi possível ler a massa atômica de %1: os dados dos elementos dão &quot;%2&quot;, que não é um número. %3 fica fora do total.</translation>
    </message>
    <message>
        <source>%1 would take the total beyond about %2, the most the calculator weighs. %1 is left out of the total.</source>
        <translation>%1 levaria o total além de cerca de %2, o máximo que a calculadora pesa. %1 fica fora do total.</translation>
    </message>
    <message>
        <source>The element data could not be read, so no symbol is known. Close Velmora and start it again to read the data afresh.</source>
        <translation>Não foi possível ler os dados dos elementos, então nenhum símbolo é conhecido. Feche o Velmora e inicie-o de novo para ler os dados outra vez.</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Mass %</source>
        <translation>% em massa</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1…&quot;</source>
        <translation>&quot;%1…&quot;</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Made with Velmora</source>
        <translation>Feito com o Velmora</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Desenho SVG (*.svg)</translation>
    </message>
    <message>
        <source>The picture was not saved as &quot;%1&quot;: Velmora saves a picture as PNG (a name ending in .png) or as an SVG drawing (ending in .svg).</source>
        <translation>A imagem não foi salva como &quot;%1&quot;: o Velmora salva uma imagem como PNG (um nome terminado em .png) ou como desenho SVG (terminado em .svg).</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot; (%2); nothing was written there.</source>
        <translation>Não foi possível salvar a imagem como &quot;%1&quot; (%2); nada foi gravado lá.</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>the printer cannot be used</source>
        <translation>a impressora não pode ser usada</translation>
    </message>
    <message>
        <source>there was nothing to print</source>
        <translation>não havia nada para imprimir</translation>
    </message>
    <message>
        <source>the printer did not take the job</source>
        <translation>a impressora não aceitou o trabalho</translation>
    </message>
    <message>
        <source>the printer reported an error</source>
        <translation>a impressora relatou um erro</translation>
    </message>
    <message>
        <source>No Printer Is Set Up: Save as PDF</source>
        <translation>Nenhuma impressora configurada: salvar como PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file &quot;%1&quot; could not be written (%2); nothing was written there.</source>
        <translation>Não foi possível gravar o arquivo PDF &quot;%1&quot; (%2); nada foi gravado lá.</translation>
    </message>
</context>
<context>
    <name>velmora::CategoryLegend</name>
    <message>
        <source>Metals</source>
        <translation>Metais</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Semimetais</translation>
    </message>
    <message>
        <source>Non-Metals</source>
        <translation>Não metais</translation>
    </message>
    <message>
        <source>Rare Gases</source>
        <translation>Gases nobres</translation>
    </message>
</context>
<context>
    <name>velmora::ChartExports</name>
    <message>
        <source>The periodic chart of the elements</source>
        <translation>A tabela periódica dos elementos</translation>
    </message>
    <message>
        <source>Periodic chart</source>
        <translation>Tabela periódica</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>Exportar dados</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabela CSV (*.csv)</translation>
    </message>
    <message>
        <source>The data could not be exported to &quot;%1&quot; (%2); nothing was written there.</source>
        <translation>Não foi possível exportar os dados para &quot;%1&quot; (%2); nada foi gravado lá.</translation>
    </message>
</context>
<context>
    <name>velmora::ChartModes</name>
    <message>
        <source>By &amp;Category</source>
        <translation>Por &amp;categoria</translation>
    </message>
    <message>
        <source>By &amp;Property</source>
        <translation>Por &amp;propriedade</translation>
    </message>
    <message>
        <source>By &amp;State of Matter</source>
        <translation>Por &amp;estado da matéria</translation>
    </message>
    <message>
        <source>By &amp;Year of Discovery</source>
        <translation>Por &amp;ano de descoberta</translation>
    </message>
    <message>
        <source>Temperature &amp;Unit</source>
        <translation>&amp;Unidade de temperatura</translation>
    </message>
    <message>
        <source>&amp;Kelvin</source>
        <translation>&amp;Kelvin</translation>
    </message>
    <message>
        <source>&amp;Celsius</source>
        <translation>&amp;Celsius</translation>
    </message>
    <message>
        <source>&amp;Fahrenheit</source>
        <translation>&amp;Fahrenheit</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>A&amp;mpliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>A&amp;justar à janela</translation>
    </message>
</context>
<context>
    <name>velmora::DecodeDataFile</name>
    <message>
        <source>the file is missing</source>
        <translation>o arquivo não existe</translation>
    </message>
</context>
<context>
    <name>velmora::DesktopActions</name>
    <message>
        <source>Sorry! I could not print the Table because error number %1 occured.</source>
        <translation>Desculpe! Não consegui imprimir a tabela porque ocorreu o erro número %1.</translation>
    </message>
    <message>
        <source>Refresh your desktop to view the new WallPaper</source>
        <translation>Atualize sua área de trabalho para ver o novo papel de parede</translation>
    </message>
</context>
<context>
    <name>velmora::ElementChart</name>
    <message>
        <source>%1, %2</source>
        <comment>an element&apos;s name and number</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Periodic chart</source>
        <translation>Tabela periódica</translation>
    </message>
    <message>
        <source>Move the chart left or right</source>
        <translation>Mover a tabela para a esquerda ou para a direita</translation>
    </message>
    <message>
        <source>Move the chart up or down</source>
        <translation>Mover a tabela para cima ou para baixo</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Lanthanides, 57 to 71</source>
        <translation>Lantanídeos, do 57 ao 71</translation>
    </message>
    <message>
        <source>Actinides, 89 to 103</source>
        <translation>Actinídeos, do 89 ao 103</translation>
    </message>
    <message>
        <source>Shows the row of the lanthanides</source>
        <translation>Mostra a linha dos lantanídeos</translation>
    </message>
    <message>
        <source>Shows the row of the actinides</source>
        <translation>Mostra a linha dos actinídeos</translation>
    </message>
    <message>
        <source>57  to 71</source>
        <translation>57  a 71</translation>
    </message>
    <message>
        <source>89   to 103</source>
        <translation>89   a 103</translation>
    </message>
</context>
<context>
    <name>velmora::GraphView</name>
    <message>
        <source>Left and Right step from element to element</source>
        <translation>Esquerda e Direita passam de um elemento a outro</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
</context>
<context>
    <name>velmora::InstanceChannel</name>
    <message>
        <source>the path is too long for a socket</source>
        <translation>o caminho é longo demais para um socket</translation>
    </message>
    <message>
        <source>something else than a socket lies there</source>
        <translation>há ali algo que não é um socket</translation>
    </message>
</context>
<context>
    <name>velmora::LegendFrame</name>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
</context>
<context>
    <name>velmora::NoteKeeper</name>
    <message>
        <source>Not saved: the notes file cannot be written (%1).</source>
        <translation>Não salvo: o arquivo de notas não pode ser gravado (%1).</translation>
    </message>
    <message>
        <source>The note on element %1 could not be written to &quot;%2&quot; (%3).

Your text is still in the note box: keep editing to copy it somewhere safe, try again, or discard the note.</source>
        <translation>Não foi possível gravar a nota do elemento %1 em &quot;%2&quot; (%3).

Seu texto continua na caixa de notas: continue editando para copiá-lo para um lugar seguro, tente de novo ou descarte a nota.</translation>
    </message>
    <message>
        <source>&amp;Keep Editing</source>
        <translation>&amp;Continuar editando</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Tentar de novo</translation>
    </message>
    <message>
        <source>&amp;Discard Note</source>
        <translation>&amp;Descartar nota</translation>
    </message>
</context>
<context>
    <name>velmora::PropertyColouring</name>
    <message>
        <source>Field %1</source>
        <translation>Campo %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a value and its unit</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 unknown</source>
        <comment>a field&apos;s name</comment>
        <translation>%1 desconhecido</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a field&apos;s name and its value</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a field&apos;s name and its unit</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, log scale</source>
        <comment>the title of a logarithmic colour scale</comment>
        <translation>%1, escala logarítmica</translation>
    </message>
    <message>
        <source>%1: no value known</source>
        <comment>a field&apos;s name</comment>
        <translation>%1: nenhum valor conhecido</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <comment>the ends of a colour scale</comment>
        <translation>de %1 a %2</translation>
    </message>
</context>
<context>
    <name>velmora::PropertyLegend</name>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>Colour scale</source>
        <translation>Escala de cores</translation>
    </message>
</context>
<context>
    <name>velmora::StartupFiles</name>
    <message>
        <source>it is no folder</source>
        <translation>não é uma pasta</translation>
    </message>
</context>
<context>
    <name>velmora::StateColouring</name>
    <message>
        <source>degrees Celsius</source>
        <translation>graus Celsius</translation>
    </message>
    <message>
        <source>degrees Fahrenheit</source>
        <translation>graus Fahrenheit</translation>
    </message>
    <message>
        <source>kelvin</source>
        <translation>kelvin</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>sólido</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>líquido</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>gás</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>s</source>
        <comment>the letter of a solid</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>l</source>
        <comment>the letter of a liquid</comment>
        <translation>l</translation>
    </message>
    <message>
        <source>g</source>
        <comment>the letter of a gas</comment>
        <translation>g</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a temperature and its unit</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>state at %1 unknown</source>
        <translation>estado a %1 desconhecido</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>a state at a temperature</comment>
        <translation>%1 a %2</translation>
    </message>
</context>
<context>
    <name>velmora::StateLegend</name>
    <message>
        <source>Te&amp;mperature:</source>
        <translation>Te&amp;mperatura:</translation>
    </message>
</context>
<context>
    <name>velmora::TitlePicture</name>
    <message>
        <source>The Periodic Table of the Elements</source>
        <translation>A tabela periódica dos elementos</translation>
    </message>
</context>
<context>
    <name>velmora::YearColouring</name>
    <message>
        <source>year of discovery unknown</source>
        <translation>ano de descoberta desconhecido</translation>
    </message>
    <message>
        <source>known since antiquity</source>
        <translation>conhecido desde a Antiguidade</translation>
    </message>
    <message>
        <source>discovered %1</source>
        <translation>descoberto em %1</translation>
    </message>
    <message>
        <source>discovered %1, after %2</source>
        <comment>the year of discovery and the year shown</comment>
        <translation>descoberto em %1, depois de %2</translation>
    </message>
    <message numerus="yes">
        <source>Elements known in %1: %n</source>
        <translation>
            <numerusform>Elementos conhecidos em %1: %n</numerusform>
            <numerusform>Elementos conhecidos em %1: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::YearLegend</name>
    <message>
        <source>&amp;Year:</source>
        <translation>An&amp;o:</translation>
    </message>
    <message>
        <source>known</source>
        <translation>conhecidos</translation>
    </message>
    <message>
        <source>discovered later</source>
        <translation>descobertos depois</translation>
    </message>
    <message numerus="yes">
        <source>Elements known in %1: %n</source>
        <translation>
            <numerusform>Elementos conhecidos em %1: %n</numerusform>
            <numerusform>Elementos conhecidos em %1: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmora::chart</name>
    <message>
        <source>Transition elements</source>
        <translation>Elementos de transição</translation>
    </message>
    <message>
        <source>Inner Transition Elements</source>
        <translation>Elementos de transição interna</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lantanídeos</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Actinídeos</translation>
    </message>
</context>
<context>
    <name>velmora::describeFailure</name>
    <message>
        <source>Unknown failure</source>
        <translation>Falha desconhecida</translation>
    </message>
</context>
<context>
    <name>velmora::frmAbout</name>
    <message>
        <source>Version %1.%2%3</source>
        <translation>Versão %1.%2%3</translation>
    </message>
    <message>
        <source>Developer: %1</source>
        <translation>Desenvolvedor: %1</translation>
    </message>
    <message>
        <source>Translation into Espanõl and Português by:</source>
        <translation>Tradução para o espanhol e o português:</translation>
    </message>
    <message>
        <source>E-Mail: %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Site: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Velmora</source>
        <translation>Sobre o Velmora</translation>
    </message>
    <message>
        <source>Velmora icon</source>
        <translation>Ícone do Velmora</translation>
    </message>
    <message>
        <source>Flag: %1</source>
        <translation>Bandeira: %1</translation>
    </message>
</context>
<context>
    <name>velmora::frmColor</name>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Metals</source>
        <translation>Metais</translation>
    </message>
    <message>
        <source>Non-Metals</source>
        <translation>Não metais</translation>
    </message>
    <message>
        <source>Metalloids</source>
        <translation>Semimetais</translation>
    </message>
    <message>
        <source>Rare Gases</source>
        <translation>Gases nobres</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Redefinir</translation>
    </message>
    <message>
        <source>Choose Colors</source>
        <translation>Escolher cores</translation>
    </message>
    <message>
        <source>Choose the colour of %1</source>
        <translation>Escolher a cor de %1</translation>
    </message>
    <message>
        <source>%1 colour: red %2, green %3, blue %4</source>
        <translation>Cor de %1: vermelho %2, verde %3, azul %4</translation>
    </message>
</context>
<context>
    <name>velmora::frmfind</name>
    <message>
        <source>Search By</source>
        <translation>Procurar por</translation>
    </message>
    <message>
        <source>&amp;Begin Search</source>
        <translation>&amp;Iniciar busca</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Search for an element</source>
        <translation>Procurar um elemento</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Atomic Number</source>
        <translation>Número atômico</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Text to search for</source>
        <translation>Texto a procurar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Busca</translation>
    </message>
    <message>
        <source>Please choose a field to search by.</source>
        <translation>Escolha um campo pelo qual procurar.</translation>
    </message>
    <message>
        <source>The element you requested was not found.</source>
        <translation>O elemento procurado não foi encontrado.</translation>
    </message>
</context>
<context>
    <name>velmora::frmgraph</name>
    <message>
        <source>Select a field to plot a graph</source>
        <translation>Escolha um campo para traçar um gráfico</translation>
    </message>
    <message>
        <source>Atomic Number</source>
        <translation>Número atômico</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Velmora Graphs</source>
        <translation>Gráficos do Velmora</translation>
    </message>
    <message>
        <source>Field to plot</source>
        <translation>Campo a traçar</translation>
    </message>
    <message>
        <source>&amp;Hide Form components</source>
        <translation>&amp;Ocultar controles</translation>
    </message>
    <message>
        <source>&amp;Unhide Form Components</source>
        <translation>&amp;Mostrar controles</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>&amp;Graph Type</source>
        <translation>&amp;Tipo de gráfico</translation>
    </message>
    <message>
        <source>&amp;Line Graph</source>
        <translation>Gráfico de &amp;linhas</translation>
    </message>
    <message>
        <source>&amp;Bar Graph</source>
        <translation>Gráfico de &amp;barras</translation>
    </message>
    <message>
        <source>C&amp;opy Picture</source>
        <translation>&amp;Copiar imagem</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Salvar imagem...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>You have not chosen a field to plot the graph!. Please choose one.</source>
        <translation>Você não escolheu nenhum campo para traçar o gráfico. Escolha um, por favor.</translation>
    </message>
    <message>
        <source>The graph could not be printed: %1.</source>
        <translation>Não foi possível imprimir o gráfico: %1.</translation>
    </message>
</context>
<context>
    <name>velmora::frmmain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Graphs...</source>
        <translation>&amp;Gráficos...</translation>
    </message>
    <message>
        <source>&amp;Molecular Weight Calculator...</source>
        <translation>Calculadora de &amp;massa molecular...</translation>
    </message>
    <message>
        <source>&amp;Search for an element...</source>
        <translation>&amp;Procurar um elemento...</translation>
    </message>
    <message>
        <source>&amp;Start Slideshow...</source>
        <translation>Iniciar &amp;apresentação...</translation>
    </message>
    <message>
        <source>Velmora &amp;Wallpaper</source>
        <translation>Papel de parede do &amp;Velmora</translation>
    </message>
    <message>
        <source>&amp;Tabular View</source>
        <translation>Visão &amp;tabular</translation>
    </message>
    <message>
        <source>E&amp;dit Colors...</source>
        <translation>&amp;Editar cores...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Contact Me</source>
        <translation>&amp;Contato</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <source>Velmora is already running.</source>
        <translation>O Velmora já está em execução.</translation>
    </message>
    <message>
        <source>Velmora cannot start: its data folder &quot;%1&quot; cannot be written (%2).</source>
        <translation>O Velmora não pode iniciar: sua pasta de dados &quot;%1&quot; não pode ser gravada (%2).</translation>
    </message>
    <message>
        <source>Velmora cannot start: the file &quot;%1&quot; could not be read (%2).</source>
        <translation>O Velmora não pode iniciar: não foi possível ler o arquivo &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>Velmora cannot start: the file &quot;%1&quot; could not be written (%2).</source>
        <translation>O Velmora não pode iniciar: não foi possível gravar o arquivo &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>Velmora cannot start: the element data in &quot;%1&quot; is damaged (element %2 has no name or symbol).</source>
        <translation>O Velmora não pode iniciar: os dados dos elementos em &quot;%1&quot; estão danificados (o elemento %2 não tem nome ou símbolo).</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>Padrão do &amp;sistema</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>Salvar i&amp;magem...</translation>
    </message>
    <message>
        <source>Export &amp;Data...</source>
        <translation>&amp;Exportar dados...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
</context>
<context>
    <name>velmora::frmmolwt</name>
    <message>
        <source>&amp;Enter the chemical formula of the compound. See Guidelines for more information.</source>
        <translation>&amp;Digite a fórmula química do composto. Veja as Orientações para mais informações.</translation>
    </message>
    <message>
        <source>Molecular Weight </source>
        <translation>Massa molecular </translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>C&amp;alcular</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Guidelines</source>
        <translation>&amp;Orientações</translation>
    </message>
    <message>
        <source>Molecular Weight Calculator.</source>
        <translation>Calculadora de massa molecular</translation>
    </message>
    <message>
        <source>Read as</source>
        <translation>Lido como</translation>
    </message>
    <message>
        <source>Read without regard to case</source>
        <translation>Lido sem distinguir maiúsculas</translation>
    </message>
    <message>
        <source>Not recognised</source>
        <translation>Não reconhecido</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Composição</translation>
    </message>
    <message>
        <source>Calculating ...</source>
        <translation>Calculando...</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Elements: %Ln</source>
        <translation>
            <numerusform>Elementos: %Ln</numerusform>
            <numerusform>Elementos: %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>Here are the guidelines to enter the molecular formula.</source>
        <translation>Estas são as orientações para digitar a fórmula molecular.</translation>
    </message>
    <message>
        <source>1) Leave a space between 2 elements.</source>
        <translation>1) Deixe um espaço entre 2 elementos.</translation>
    </message>
    <message>
        <source>2) Enter the number of molecules within an element WITHOUT a space</source>
        <translation>2) Digite o número de átomos de um elemento SEM espaço</translation>
    </message>
    <message>
        <source>For example: To calculate the molecular weight of Copper Sulphate (CuSO4), enter the formula as shown </source>
        <translation>Por exemplo: para calcular a massa molecular do sulfato de cobre (CuSO4), digite a fórmula assim </translation>
    </message>
    <message>
        <source>Cu S O4</source>
        <translation>Cu S O4</translation>
    </message>
    <message>
        <source>You can also click on any element in the Velmora to have the symbol typed in</source>
        <translation>Você também pode clicar em qualquer elemento na tabela do Velmora para que o símbolo seja digitado</translation>
    </message>
    <message>
        <source>A formula may also be written without spaces, each symbol starting with a capital letter, with brackets and hydrates (· or *): CuSO4, Al2(SO4)3, CuSO4*5H2O</source>
        <translation>Uma fórmula também pode ser escrita sem espaços, com cada símbolo começando por letra maiúscula, com parênteses e hidratos (· ou *): CuSO4, Al2(SO4)3, CuSO4*5H2O</translation>
    </message>
    <message>
        <source>A &quot;.&quot; is the hydrate dot where every &quot;.&quot; of a formula can be one: after two or more elements and before a symbol or a whole number and a symbol (CuSO4.5H2O, Na2CO3.10H2O). Otherwise it is a decimal point (O2.5, Fe0.95O).</source>
        <translation>Um &quot;.&quot; é o ponto de hidrato quando todos os &quot;.&quot; da fórmula podem sê-lo: depois de dois ou mais elementos e antes de um símbolo ou de um número inteiro e um símbolo (CuSO4.5H2O, Na2CO3.10H2O). Caso contrário, é um ponto decimal (O2.5, Fe0.95O).</translation>
    </message>
    <message>
        <source>A word between spaces that is a symbol in any case is that symbol: CO is cobalt, so carbon monoxide is C O. The calculator says when a word could have been meant otherwise.</source>
        <translation>Uma palavra entre espaços que é um símbolo, em maiúsculas ou minúsculas, é esse símbolo: CO é o cobalto, então o monóxido de carbono é C O. A calculadora avisa quando uma palavra poderia querer dizer outra coisa.</translation>
    </message>
    <message>
        <source>Under the weight the calculator shows how it read the formula and each element&apos;s share. The weight is the exact sum, with the decimals of the atomic weights, up to seven digits.</source>
        <translation>Abaixo da massa, a calculadora mostra como leu a fórmula e a parte de cada elemento. A massa é a soma exata, com as casas decimais das massas atômicas, até sete algarismos.</translation>
    </message>
</context>
<context>
    <name>velmora::frmprop</name>
    <message>
        <source>1 electron volt = 1.6 * [10 ^(-19)] Joules</source>
        <translation>1 elétron-volt = 1,6 * [10 ^(-19)] joules</translation>
    </message>
    <message>
        <source>x Kelvin (K) = (x-273)C</source>
        <translation>x kelvin (K) = (x-273) °C</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Atomic Weight</source>
        <translation>Massa atômica</translation>
    </message>
    <message>
        <source>The total mass of the pure sample of the element containing 6.023 E 23 atoms</source>
        <translation>A massa total de uma amostra pura do elemento que contém 6,023 E 23 átomos</translation>
    </message>
    <message>
        <source>1 atomic weight of the element contains 6.023*10^23 atoms</source>
        <translation>1 massa atômica do elemento contém 6,023*10^23 átomos</translation>
    </message>
    <message>
        <source>Boiling Point</source>
        <translation>Ponto de ebulição</translation>
    </message>
    <message>
        <source>The temperature at which this element undergoes a change from liquid to gaseous state.</source>
        <translation>A temperatura na qual este elemento passa do estado líquido para o gasoso.</translation>
    </message>
    <message>
        <source>Ionisation Potential</source>
        <translation>Potencial de ionização</translation>
    </message>
    <message>
        <source>The energy required to remove an electron of the outermost orbit of an isolated atom in the gaseous state is Ionisation Potential</source>
        <translation>A energia necessária para remover um elétron da camada mais externa de um átomo isolado no estado gasoso é o potencial de ionização</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Eletronegatividade</translation>
    </message>
    <message>
        <source>The tendency of an atom to attract a pair of bonded electrons towards itself is known as electronegativity</source>
        <translation>A tendência de um átomo a atrair para si um par de elétrons de ligação é chamada de eletronegatividade</translation>
    </message>
    <message>
        <source>Atomic Radius</source>
        <translation>Raio atômico</translation>
    </message>
    <message>
        <source>1 Angstrom = 10 ^ (-10) metres.</source>
        <translation>1 angstrom = 10 ^ (-10) metros.</translation>
    </message>
    <message>
        <source>     Electronic Configuration</source>
        <translation>  Config. eletrônica</translation>
    </message>
    <message>
        <source>Melting Point</source>
        <translation>Ponto de fusão</translation>
    </message>
    <message>
        <source>The temperature at which this element undergoes a change from the solid to the liquid state.</source>
        <translation>A temperatura na qual este elemento passa do estado sólido para o líquido.</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>The extent of closeness of molecules of the element is known as density. Mathematically, it is calculated as the mass/volume.</source>
        <translation>O grau de compactação da matéria do elemento é chamado de densidade. Matematicamente, é calculada como massa/volume.</translation>
    </message>
    <message>
        <source>Discoverer</source>
        <translation>Descobridor</translation>
    </message>
    <message>
        <source>    Year of Discovery</source>
        <translation>    Ano da descoberta</translation>
    </message>
    <message>
        <source>2nd Ionisation Potential</source>
        <translation>2º potencial de ionização</translation>
    </message>
    <message>
        <source>The energy required to remove the 2nd electron of the outermost orbit (After removing the first) of an isolated atom in the gaseous state is Ionisation Potential</source>
        <translation>A energia necessária para remover o 2º elétron da camada mais externa (depois de remover o primeiro) de um átomo isolado no estado gasoso é o potencial de ionização</translation>
    </message>
    <message>
        <source>&amp;Physical Properties</source>
        <translation>&amp;Propriedades físicas</translation>
    </message>
    <message>
        <source>Physical Properties</source>
        <translation>Propriedades físicas</translation>
    </message>
    <message>
        <source>P&amp;roperties and Uses</source>
        <translation>Propriedades e &amp;usos</translation>
    </message>
    <message>
        <source>Properties and Uses</source>
        <translation>Propriedades e usos</translation>
    </message>
    <message>
        <source>O&amp;ther Info</source>
        <translation>Ou&amp;tras infos</translation>
    </message>
    <message>
        <source>Other Information</source>
        <translation>Outras informações</translation>
    </message>
    <message>
        <source>Formerly</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Note status</source>
        <translation>Estado da nota</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>&amp;Next Element</source>
        <translation>&amp;Próximo elemento</translation>
    </message>
    <message>
        <source>&amp;Previous Element</source>
        <translation>Elemento a&amp;nterior</translation>
    </message>
    <message>
        <source>&amp;Slideshow</source>
        <translation>&amp;Apresentação de slides</translation>
    </message>
    <message>
        <source>S&amp;top Slideshow</source>
        <translation>Pa&amp;rar apresentação</translation>
    </message>
    <message>
        <source>&amp;Write to File</source>
        <translation>&amp;Gravar em arquivo</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>former name (former symbol)</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Information regarding %1 is written to %2</source>
        <translation>As informações sobre %1 foram gravadas em %2</translation>
    </message>
    <message>
        <source>Information regarding %1 could not be written to %2 (%3).</source>
        <translation>Não foi possível gravar as informações sobre %1 em %2 (%3).</translation>
    </message>
    <message>
        <source>Enter the time (in milliseconds) for which you would like to view the properties of each element</source>
        <translation>Digite o tempo (em milissegundos) durante o qual deseja ver as propriedades de cada elemento</translation>
    </message>
    <message>
        <source>Elemental Properties for %1 (slideshow)</source>
        <translation>Propriedades do elemento: %1 (apresentação)</translation>
    </message>
    <message>
        <source>Elemental Properties for %1</source>
        <translation>Propriedades do elemento: %1</translation>
    </message>
    <message>
        <source>%1, formerly %2</source>
        <comment>current name, former name</comment>
        <translation>%1, antes %2</translation>
    </message>
    <message>
        <source>x degrees Celsius (°C) = (x + 273.15) K</source>
        <translation>x graus Celsius (°C) = (x + 273,15) K</translation>
    </message>
    <message>
        <source>x degrees Fahrenheit (°F) = (x - 32) × 5/9 °C = (x + 459.67) × 5/9 K</source>
        <translation>x graus Fahrenheit (°F) = (x - 32) × 5/9 °C = (x + 459,67) × 5/9 K</translation>
    </message>
</context>
<context>
    <name>velmora::notes</name>
    <message>
        <source>Enter custom data here</source>
        <translation>Digite aqui suas próprias notas</translation>
    </message>
</context>
<context>
    <name>velmora::savePreference</name>
    <message>
        <source>Velmora cannot write its preferences file &quot;%1&quot;. Your choices hold until Velmora ends, but the next start will not remember them.</source>
        <translation>O Velmora não pode gravar seu arquivo de preferências &quot;%1&quot;. Suas escolhas valem até o Velmora terminar, mas a próxima inicialização não vai lembrá-las.</translation>
    </message>
</context>
<context>
    <name>velmora::units</name>
    <message>
        <source>g/mole</source>
        <translation>g/mol</translation>
    </message>
    <message>
        <source>Angstroms</source>
        <translation>Å</translation>
    </message>
</context>
</TS>
